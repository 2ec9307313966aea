#include "engine/ui/UiRenderer.h"

#include <GL/glew.h>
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

// Between two draws of the world pass: the next canvas's pixels go through its own matrix (the
// backend's one uniform, "ProjMtx", otherwise holds the screen's orthographic projection), and
// are tested against the scene's depth that the backend's own set-up turned off.
void UseCanvasMatrix(const ImDrawList*, const ImDrawCmd* cmd) {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glUniformMatrix4fv(glGetUniformLocation(GLuint(program), "ProjMtx"), 1, GL_FALSE,
                       static_cast<const float*>(cmd->UserCallbackData));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

/// `viewProjection` with its depth moved so that what lies at `at` is tested as if it stood
/// `lift` nearer `eye` (at most half way); where it lands in the picture does not change.
Mat4 LiftedToward(const Vec3& eye, const Vec3& at, const Mat4& viewProjection, float lift) {
    const Vec3 toEye = eye - at;
    const float distance = glm::length(toEye);
    lift = std::min(lift, distance * 0.5f);
    if (!(lift > 0)) return viewProjection;
    const Vec4 here = viewProjection * Vec4(at, 1);
    const Vec4 nearer = viewProjection * Vec4(at + toEye * (lift / distance), 1);
    if (here.w <= 0 || nearer.w <= 0) return viewProjection;
    const float shift = here.z / here.w - nearer.z / nearer.w;  // in normalised depth
    Mat4 lifted = viewProjection;
    for (int column = 0; column < 4; ++column) lifted[column][2] -= shift * lifted[column][3];  // z -= shift × w
    return lifted;
}

}  // namespace

UiRenderer::UiRenderer() : fonts_(UiFontAtlas::Take()) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(&fonts_->Atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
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
    UploadFontTexture();
    glReady_ = true;
    return true;
}

void UiRenderer::UploadFontTexture() {
    ImFontAtlas& atlas = fonts_->Atlas();
    if (!atlas.TexPixelsAlpha8) fonts_->Rebake();  // dropped after an earlier upload
    // The backend would upload the atlas as RGBA, four times its size, and keep that copy on the
    // CPU besides the driver's: it is handed a one-pixel stand-in, and the atlas goes up as one
    // channel that the sampler spreads to white with coverage as alpha.
    const int width = atlas.TexWidth, height = atlas.TexHeight;
    unsigned int white = 0xFFFFFFFFu;
    atlas.TexPixelsRGBA32 = &white;
    atlas.TexWidth = atlas.TexHeight = 1;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    atlas.TexPixelsRGBA32 = nullptr;
    atlas.TexWidth = width;
    atlas.TexHeight = height;

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.TexPixelsAlpha8);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    fontTexture_ = tex;
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)));
    // The glyphs' places stay; the pixels live in GL from now on.
    atlas.ClearTexData();
}

bool UiRenderer::BeginFrame(int width, int height) {
    if (width <= 0 || height <= 0 || !EnsureGl()) return false;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(width), float(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    return true;
}

void UiRenderer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiRenderer::Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused) {
    Prepare(nodes, width, height, focused);
    Submit();
}

namespace {

/// `list` emptied for a new picture, with the font and the whole picture's clip, as Dear ImGui
/// sets up its own lists in a new frame (which must be under way).
void StartList(ImDrawList& list) {
    list._ResetForNewFrame();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRectFullScreen();
}

void AddList(Signature& s, const ImDrawList& list) {
    s.Add(list.VtxBuffer.Size);
    s.AddBytes(list.VtxBuffer.Data, size_t(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    s.Add(list.IdxBuffer.Size);
    s.AddBytes(list.IdxBuffer.Data, size_t(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    s.Add(list.CmdBuffer.Size);
    for (const ImDrawCmd& c : list.CmdBuffer) {
        // Bound field by field: a Dear ImGui that gives a command another field stops this from
        // compiling until the field is signed too, instead of letting changed frames pass unseen.
        const auto& [clipRect, textureId, vtxOffset, idxOffset, elemCount, userCallback, userCallbackData] = c;
        s.AddEach(clipRect, static_cast<const void*>(textureId), vtxOffset, idxOffset, elemCount,
                  userCallback != nullptr, userCallbackData);
    }
}

}  // namespace

void UiRenderer::Prepare(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused) {
    ContextScope scope(context_);
    preparedWidth_ = preparedHeight_ = 0;
    worldPlaces_ = Signature();
    if (!BeginFrame(width, height)) return;
    if (!screen_) {
        screen_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
        worldPaint_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    }
    auto lookup = [this](const std::string& path) { return textures_.Picture(path); };
    StartList(*screen_);
    screenNodes_.clear();
    for (const UiNode& n : nodes)
        if (!n.canvas->IsWorldSpace()) screenNodes_.push_back(n);
    UiPainter(*screen_, fonts_->Fonts(), lookup, paintCache_).Paint(screenNodes_, focused);
    screen_->_PopUnusedDrawCmd();

    // The world canvases are painted again for each camera that sees them when drawn; what they
    // show follows from their own paint, where they stand, and the camera (in the 3D signature).
    StartList(*worldPaint_);
    screenNodes_.clear();
    const Canvas* last = nullptr;
    for (const UiNode& n : nodes) {
        if (!n.canvas->IsWorldSpace()) continue;
        screenNodes_.push_back(n);
        if (n.canvas == last) continue;
        last = n.canvas;
        worldPlaces_.Add(n.canvas->PixelToWorldMatrix());
        worldPlaces_.Add(n.canvas->transform().Position());
        worldPlaces_.Add(static_cast<const void*>(n.canvas->worldCamera.Get()));
    }
    if (!screenNodes_.empty()) UiPainter(*worldPaint_, fonts_->Fonts(), lookup, paintCache_).Paint(screenNodes_, focused);
    worldPaint_->_PopUnusedDrawCmd();
    ImGui::EndFrame();
    preparedWidth_ = width;
    preparedHeight_ = height;
}

void UiRenderer::AddToSignature(Signature& s) const {
    s.Add(graphicsGeneration_);
    s.Add(preparedWidth_);
    s.Add(preparedHeight_);
    if (preparedWidth_ <= 0) return;
    AddList(s, *screen_);
    AddList(s, *worldPaint_);
    s.Add(worldPlaces_.Value());
}

void UiRenderer::Submit() {
    if (preparedWidth_ <= 0 || screen_->CmdBuffer.Size == 0) return;
    ContextScope scope(context_);
    ImDrawList* lists[] = {screen_.get()};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = screen_->VtxBuffer.Size;
    data.TotalIdxCount = screen_->IdxBuffer.Size;
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImVec2(float(preparedWidth_), float(preparedHeight_));
    data.FramebufferScale = ImVec2(1, 1);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

void UiRenderer::RenderWorld(const std::vector<UiNode>& nodes, int width, int height, const Mat4& viewProjection,
                             const Vec3& eye, const CanvasFilter& inView, const InputField* focused) {
    // The groups and their node lists are kept from frame to frame: a steady frame allocates nothing.
    size_t shown = 0;
    const Canvas* last = nullptr;
    bool taken = false;
    for (const UiNode& n : nodes) {  // a canvas's nodes come one after another
        if (!n.canvas->IsWorldSpace()) continue;
        if (n.canvas != last) {
            last = n.canvas;
            taken = inView(*n.canvas);
            if (taken) {
                if (shown == world_.size()) world_.emplace_back();
                WorldGroup& g = world_[shown];
                g.canvas = n.canvas;
                g.nodes.clear();
                // The distance along the view: the clip-space w of the canvas's middle.
                g.distance = (viewProjection * Vec4(n.canvas->transform().Position(), 1)).w;
                g.order = shown++;
            }
        }
        if (taken) world_[shown - 1].nodes.push_back(n);
    }
    if (shown == 0) return;
    // Farthest first; equal distances in layout order.
    std::sort(world_.begin(), world_.begin() + long(shown), [](const WorldGroup& a, const WorldGroup& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    ContextScope scope(context_);
    if (!BeginFrame(width, height)) return;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    UiPainter painter(list, fonts_->Fonts(), [this](const std::string& path) { return textures_.Picture(path); }, paintCache_);
    canvasToClip_.resize(std::max(canvasToClip_.size(), shown));  // not moved while the draw's callbacks point into it
    const ImVec4 whole(0, 0, float(width), float(height));
    for (size_t i = 0; i < shown; ++i) {
        const Canvas& canvas = *world_[i].canvas;
        canvasToClip_[i] = LiftedToward(eye, canvas.transform().Position(), viewProjection, canvas.depthLift) *
                           canvas.PixelToWorldMatrix();
        list.AddCallback(UseCanvasMatrix, &canvasToClip_[i]);
        const int firstCommand = list.CmdBuffer.Size - 1;
        painter.Paint(world_[i].nodes, focused);
        // The widgets' own clipping is in canvas pixels; in the picture the depth test clips.
        for (int c = std::max(firstCommand, 0); c < list.CmdBuffer.Size; ++c)
            if (!list.CmdBuffer[c].UserCallback) list.CmdBuffer[c].ClipRect = whole;
        list._CmdHeader.ClipRect = whole;
    }
    EndFrame();
}

void UiRenderer::ReleaseGraphics() {
    if (!glReady_) return;
    ContextScope scope(context_);
    textures_.Release();
    if (fontTexture_) {
        GLuint tex = fontTexture_;
        glDeleteTextures(1, &tex);
        fontTexture_ = 0;
        fonts_->Atlas().SetTexID(nullptr);
    }
    ImGui_ImplOpenGL3_Shutdown();
    glReady_ = false;
    preparedWidth_ = preparedHeight_ = 0;
    ++graphicsGeneration_;
}

}  // namespace vantage
