#include "engine/ui/UiRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/ui/UiPainter.h"

namespace vantage {
namespace {

// Makes `ctx` current for a scope and restores the one before.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* ctx) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(ctx); }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }

private:
    ImGuiContext* previous_;
};

}  // namespace

UiRenderer::UiRenderer() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    fonts_.Load(*io.Fonts);
    ImGui::SetCurrentContext(previous);
}

UiRenderer::~UiRenderer() {
    ContextScope scope(context_);
    if (glReady_) {
        // No GL call may run here (the window may be gone): without ReleaseGraphics the GL
        // objects go with the GL context, and the backend's small record is left behind.
        ImGuiIO& io = ImGui::GetIO();
        io.BackendRendererUserData = nullptr;
        io.BackendRendererName = nullptr;
    }
    ImGui::DestroyContext(context_);
}

bool UiRenderer::EnsureGl() {
    if (glReady_) return true;
    if (glFailed_) return false;
    if (!ImGui_ImplOpenGL3_Init("#version 330")) {
        Log::Error("ui: the OpenGL 3.3 drawing of widgets could not start; widgets are not drawn");
        glFailed_ = true;
        return false;
    }
    glReady_ = true;
    return true;
}

void UiRenderer::Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused) {
    if (width <= 0 || height <= 0) return;
    ContextScope scope(context_);
    if (!EnsureGl()) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(width), float(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    UiPainter painter(*ImGui::GetBackgroundDrawList(), fonts_, [this](const std::string& path) -> void* {
        return reinterpret_cast<void*>(static_cast<intptr_t>(textures_.Get(path)));
    });
    painter.Paint(nodes, focused);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiRenderer::ReleaseGraphics() {
    if (!glReady_) return;
    ContextScope scope(context_);
    textures_.Release();
    ImGui_ImplOpenGL3_Shutdown();
    glReady_ = false;
}

}  // namespace vantage
