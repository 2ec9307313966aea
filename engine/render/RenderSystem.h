#pragma once
// Drawing's part in the frame. After LateUpdate it works out which renderers some camera sees
// (and tells objects that no camera sees any more); at draw time it draws every enabled camera
// in depth order, each followed by the scene layers (things in its world drawn by others, in its
// depth), then the overlays (widgets, ads) in their order, then shows the frame.
//
// Every view is built before anything is drawn, so that, when asked to, a frame whose picture
// would be the one already on screen (a still menu) is neither drawn nor shown: its signature
// (the window's size, the quality level, every view, and what the signed overlays and layers
// will draw) equals the last shown frame's, and the window asked for no redraw.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/OrderedCalls.h"
#include "engine/core/Signature.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ViewBuilder.h"
#include "engine/render/Visibility.h"
#include "engine/render/Window.h"

namespace vantage {

class RenderSystem : public System {
public:
    /// Called after the 3D picture with the GL context current and the full-size picture bound;
    /// width and height are its pixels.
    using Overlay = std::function<void(int width, int height)>;
    /// Called after each camera's 3D picture, into that picture with its depth (tested, not
    /// written) and blending on: `viewProjection` is the camera's, width and height the
    /// picture's pixels (smaller than the window at a render scale below 1).
    using SceneLayer = std::function<void(const Camera& camera, const Mat4& viewProjection, int width, int height)>;
    /// Asked at the start of each frame drawn: what the overlays about to be drawn cover with
    /// opaque widgets, in window pixels (`width` × `height`).
    using CoverSource = std::function<ScreenInsets(int width, int height)>;
    /// Asked at the start of each frame drawn, after the cover source: adds to the frame's
    /// signature everything that decides what the signed overlays and scene layers will draw.
    using SignatureSource = std::function<void(Signature&)>;

    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    /// The render system of the current runtime, or nullptr.
    static RenderSystem* Current();

    int Order() const override { return 900; }  // after the camera rig and animation
    void OnLateFrame() override;
    void OnDraw() override;
    void OnSceneUnloading() override;

    /// Lower `order` draws first; equal orders draw in the order added. Returns an id for
    /// RemoveOverlay. Overlays run only on a backend that draws. `isSigned`: the signature source
    /// accounts for what it draws; while an unsigned one is there, every frame is drawn.
    int AddOverlay(Overlay overlay, int order = 0, bool isSigned = false);
    void RemoveOverlay(int id);
    /// Lower `order` draws first; returns an id for RemoveSceneLayer. Only on a backend that draws.
    int AddSceneLayer(SceneLayer layer, int order = 0, bool isSigned = false);
    void RemoveSceneLayer(int id);
    /// One source at a time (the widgets'); empty: nothing is covered.
    void SetCoverSource(CoverSource source) { coverSource_ = std::move(source); }
    /// One source at a time (the widgets'); empty: frames are always drawn.
    void SetSignatureSource(SignatureSource source) { signatureSource_ = std::move(source); }

    /// Leave out frames whose picture would be the one on screen (off: every frame is drawn, as
    /// benchmarks and tests of drawing want).
    void SkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }

    /// Keeps a copy of every frame drawn from now on, so that SaveScreenshot can write it
    /// (a read-back per frame: turn it on only when screenshots are wanted).
    void KeepLastFrame(bool keep) {
        backend_->KeepLastFrame(keep);
        if (keep) redraw_ = true;  // a copy of what is on screen is there only once it is drawn
    }
    /// Writes the last frame drawn as PNG. False and `error` set when there is no frame (headless,
    /// frames not kept, nothing drawn yet) or the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);
    /// The last frame drawn, rows top to bottom.
    bool ReadFrame(Image& out, std::string* error = nullptr);

    bool Headless() const { return !backend_->Draws(); }
    RenderBackend& Backend() { return *backend_; }
    /// The window, or nullptr when headless.
    Window* GetWindow() { return backend_->GetWindow(); }
    /// Frames drawn and shown; frames left out as unchanged.
    int64_t FramesDrawn() const { return framesDrawn_; }
    int64_t FramesSkipped() const { return framesSkipped_; }
    const FrameStats& LastFrameStats() const { return stats_; }

private:
    void UpdateScreenSize();
    void DrawSceneLayers(const ViewData& view);
    /// `id`, remembered as unsigned unless `isSigned`.
    int Track(int id, bool isSigned);
    /// Whether the frame about to be drawn would show the picture on screen already.
    bool SameAsShown(const QualityLevel& quality, bool distortion, const ScreenInsets& covered, size_t views);

    std::unique_ptr<RenderBackend> backend_;
    ViewBuilder builder_;
    std::vector<ViewData> views_;  // one per camera drawn, kept from frame to frame
    Visibility visibility_;
    OrderedCalls<Overlay> overlays_;
    OrderedCalls<SceneLayer> sceneLayers_;
    CoverSource coverSource_;
    SignatureSource signatureSource_;
    std::vector<int> unsigned_;  // ids of the overlays and layers the signature does not cover
    std::vector<Camera*> cameras_;
    int nextOverlayId_ = 1;
    bool skipUnchanged_ = false;
    bool redraw_ = true;  // the next frame is drawn whatever it holds
    bool shownKnown_ = false;
    uint64_t shown_ = 0;  // the signature of the frame on screen
    int64_t framesDrawn_ = 0;
    int64_t framesSkipped_ = 0;
    FrameStats stats_;
};

/// The real window and GL drawing, or (headless) the null backend at the options' size.
/// nullptr and `error` set when the window cannot be opened: "no display: ... try --headless".
std::unique_ptr<RenderSystem> CreateRenderSystem(bool headless, const WindowOptions& options = {},
                                                 std::string* error = nullptr);

}  // namespace vantage
