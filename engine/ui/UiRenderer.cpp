#include "engine/ui/UiRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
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

void UiRenderer::PaintWorld(std::vector<WorldGroup>& groups, UiPainter& painter, ImDrawList& list, int width,
                            int height, const InputField* focused, const WorldProjection& projection) {
    // Only canvases whose middle is in front of their camera; the farthest are painted first.
    std::vector<WorldGroup*> shown;
    for (WorldGroup& g : groups) {
        Vec3 middle;
        if (projection(*g.canvas, g.canvas->transform().Position(), width, height, middle) && middle.z > 0) {
            g.distance = middle.z;
            shown.push_back(&g);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const WorldGroup* a, const WorldGroup* b) {
        return a->distance > b->distance;
    });
    const ImVec4 whole(0, 0, float(width), float(height));
    for (WorldGroup* g : shown) {
        const int firstVertex = list.VtxBuffer.Size;
        const int firstCommand = list.CmdBuffer.Size - 1;  // the open command may take the first shapes
        painter.Paint(g->nodes, focused);
        for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
            ImDrawVert& v = list.VtxBuffer[i];
            Vec3 at;
            if (!projection(*g->canvas, g->canvas->PixelToWorld({v.pos.x, v.pos.y}), width, height, at)) continue;
            v.pos = ImVec2(at.x, at.y);
        }
        // The widgets' own clipping is in canvas pixels; on screen the canvas is clipped by nothing.
        for (int c = std::max(firstCommand, 0); c < list.CmdBuffer.Size; ++c) list.CmdBuffer[c].ClipRect = whole;
        list._CmdHeader.ClipRect = whole;
    }
}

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

void UiRenderer::Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused,
                        const WorldProjection& projection) {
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
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    std::vector<UiNode> screenNodes;
    std::vector<WorldGroup> world;
    for (const UiNode& n : nodes) {
        if (!n.canvas->IsWorldSpace()) {
            screenNodes.push_back(n);
        } else if (world.empty() || world.back().canvas != n.canvas) {
            world.push_back({n.canvas, {n}, 0});
        } else {
            world.back().nodes.push_back(n);
        }
    }
    if (projection) PaintWorld(world, painter, list, width, height, focused, projection);
    painter.Paint(screenNodes, focused);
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
