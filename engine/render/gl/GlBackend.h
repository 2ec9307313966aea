#pragma once
// Draws ViewData with OpenGL 3.3 into a window. At full scale without smoothing of edges the
// scene is drawn straight into the window; otherwise into a smaller, multisampled or plain
// offscreen target that is then resolved, smoothed (AntiAliasing.h) or scaled into the window; a frame that may be bent always goes the offscreen
// way, and the distortion sources are drawn into offsets that the copy into the window follows.
// Overlays draw into the window at its full size. A copy
// of the finished frame is read back only while screenshots are wanted (KeepLastFrame).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AntiAliasing.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTargets.h"
#include "engine/render/gl/GlTextureCache.h"

namespace vantage::gl {

class GlBackend : public RenderBackend {
public:
    /// nullptr and `error` when the shaders or framebuffers cannot be made.
    static std::unique_ptr<GlBackend> Create(std::unique_ptr<Window> window, std::string& error);
    ~GlBackend() override;

    const char* Name() const override { return "gl"; }
    bool Draws() const override { return true; }
    void DrawableSize(int& width, int& height) const override;
    void BeginFrame(const QualityLevel& quality, bool distortion) override;
    void DrawView(const ViewData& view) override;
    bool BeginSceneLayers(int& width, int& height) override;
    void EndScene() override;
    void SkipCovered(const ScreenInsets& covered) override { covered_ = covered; }
    void Present() override;
    void Idle() override { WarmUpOne(); }
    void KeepLastFrame(bool keep) override { keepLastFrame_ = keep; }
    bool ReadFrame(Image& out, std::string& error) override;
    Window* GetWindow() override { return window_.get(); }

private:
    explicit GlBackend(std::unique_ptr<Window> window);
    bool Init(std::string& error);
    Program* Variant(uint32_t flags);
    /// Compiles the next surface variant still to warm up, if any.
    void WarmUpOne();
    void DrawShadowMap(const ViewData& view);
    /// Draws `casters` into `target` (cleared first when `clear`).
    void DrawCasters(const vantage::DrawList& casters, const ViewData& view, const ShadowMap& target, bool clear);
    void DrawSky(const ViewData& view);
    void DrawDistortion(const ViewData& view);
    /// Draws instances [b.firstInstance, +b.instanceCount) of the uploaded instances.
    void DrawInstanced(GpuMesh& gpu, const DrawBatch& b);
    /// `pass` picks which batches: 0 opaque, 1 transparent.
    void DrawList(const DrawList& list, const ViewData& view, bool depthOnly, int pass);
    void SetSurfaceUniforms(Program& p, const ViewData& view, bool depthOnly);
    void UploadInstances(const std::vector<InstanceData>& instances);
    void PointInstances(uint32_t firstInstance);
    GLuint SceneFramebuffer() const;
    /// Limits drawing to what the covered borders leave, in a picture of `width` × `height`
    /// (the window's or the smaller scene's); off when nothing is covered.
    void ScissorUncovered(int width, int height) const;

    std::unique_ptr<Window> window_;  // first: destroyed last, after every GL object
    std::map<uint32_t, std::unique_ptr<Program>> programs_;
    /// Surface variants still to compile, one a frame after the swap.
    std::vector<uint32_t> warmUp_;
    int warmedShadowMode_ = -1;  // the shadow filtering warmUp_ was filled for: 0 none, 1 hard, 2 soft
    Program sky_;
    Program present_;
    Program presentMultisampled_;
    Program presentDistorted_;
    Program presentDistortedMultisampled_;
    Program edgeSmooth_;
    Program edgeSmoothDistorted_;
    Program distortion_;
    GLuint emptyVao_ = 0;
    GLuint nearest_ = 0;  // sampler of the plain copy into the window
    GLuint surfaceSamplers_[2] = {0, 0};  // surfaces' textures: [0] one mip level, [1] blending two
    MeshCache meshes_;
    TextureCache textures_;
    RenderTarget scene_;
    OffsetTarget offsets_;
    bool distorted_ = false;  // some source was drawn into the offsets this frame
    bool offsetsRefused_ = false;
    ShadowMap shadow_;       // what the surfaces sample: the still layer, then the moving casters
    ShadowMap stillShadow_;  // the still casters alone
    GLuint instanceBuffer_ = 0;
    bool baseInstance_ = false;  // the driver draws from a first instance (GL 4.2 or its extension)
    bool copyImage_ = false;     // the driver copies texels between textures (GL 4.3 or its extension)
    QualityLevel quality_;
    bool software_ = false;  // the GL runs on the CPU (see AntiAliasing.h)
    AntiAliasing antiAliasing_ = AntiAliasing::None;
    ScreenInsets covered_;  // this frame's, in window pixels
    int width_ = 1, height_ = 1;
    int sceneWidth_ = 1, sceneHeight_ = 1;
    bool separateScene_ = false;
    int viewsThisFrame_ = 0;
    bool keepLastFrame_ = false;
    Image lastFrame_;  // rows bottom to top, as GL reads them
    std::shared_ptr<Mesh> skyDome_;
    // What the shadow map was last drawn from; a still scene skips redrawing it.
    /// What a shadow map was drawn from, to tell whether drawing it again would change anything.
    struct ShadowSource {
        bool Holds(const vantage::DrawList& casters, const ViewData& view, int size) const;
        void Remember(const vantage::DrawList& casters, const ViewData& view, int size);
        bool valid = false;
        Mat4 light{1};
        int resolution = 0;
        std::vector<InstanceData> instances;
        std::vector<DrawBatch> batches;
        std::vector<uint64_t> revisions;  // of each batch's mesh
        std::vector<SkinnedDraw> skinned;
        std::vector<Mat4> palette;
    };
    ShadowSource movingSource_, stillSource_;
    int64_t frame_ = 0;
    std::string variantError_;
};

}  // namespace vantage::gl
