#pragma once
// Draws laid-out widgets with Dear ImGui's OpenGL 3 backend, in a Dear ImGui context of its own
// (other users of ImGui keep theirs). Needs a current OpenGL 3.3 context.
#include <memory>
#include <vector>

#include "engine/core/Signature.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTextures.h"

struct ImGuiContext;
struct ImDrawList;

namespace vantage {

class Canvas;
class InputField;
class UiPainter;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// The screen-space canvases, over the current framebuffer of `width` × `height` pixels
    /// (Prepare, then Submit).
    void Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused);
    /// Paints the screen-space canvases for a `width` × `height` picture, ready for Submit, and
    /// tells the world-space ones' paint to the signature (AddToSignature).
    void Prepare(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused);
    /// Adds to `s` what decides the pictures painted by the last Prepare: every vertex, index,
    /// draw command, texture and clip rectangle of the screen's, the world canvases' own paint
    /// and where each of those canvases stands.
    void AddToSignature(Signature& s) const;
    /// Draws what the last Prepare painted over the current framebuffer.
    void Submit();
    /// The world-space canvases `inView` takes, into a 3D picture of `width` × `height` pixels
    /// whose depth test is on: farthest first, each through `viewProjection` from `eye`, and
    /// tested as if it stood its `depthLift` nearer the eye.
    void RenderWorld(const std::vector<UiNode>& nodes, int width, int height, const Mat4& viewProjection,
                     const Vec3& eye, const CanvasFilter& inView, const InputField* focused);
    /// Frees the GL objects while the context is current.
    void ReleaseGraphics();

private:
    struct WorldGroup {
        const Canvas* canvas = nullptr;
        std::vector<UiNode> nodes;
        float distance = 0;
        size_t order = 0;  // in the layout
    };
    /// Starts a frame of the widgets' own Dear ImGui context for a picture of this size.
    bool BeginFrame(int width, int height);
    void EndFrame();
    bool EnsureGl();
    void UploadFontTexture();

    std::unique_ptr<UiFontAtlas> fonts_;
    ImGuiContext* context_ = nullptr;
    unsigned fontTexture_ = 0;
    UiTextures textures_;
    bool glReady_ = false;
    bool glFailed_ = false;
    std::vector<WorldGroup> world_;
    std::vector<Mat4> canvasToClip_;  // one per world canvas drawn, read by the draw's callbacks
    std::vector<UiNode> screenNodes_;
    UiPaintCache paintCache_;
    // Painted by Prepare: the screen's draws, and the world canvases' (for their signature only).
    std::unique_ptr<ImDrawList> screen_;
    std::unique_ptr<ImDrawList> worldPaint_;
    Signature worldPlaces_;  // each world canvas's place and camera, as of the last Prepare
    int preparedWidth_ = 0, preparedHeight_ = 0;
    uint64_t graphicsGeneration_ = 0;  // texture names start again after ReleaseGraphics
};

}  // namespace vantage
