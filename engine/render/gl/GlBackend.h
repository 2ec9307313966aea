#pragma once
// Draws ViewData with OpenGL 3.3 into a window. Each frame goes into an offscreen picture of the
// window's size (through a smaller or multisampled scene target when the quality level asks for
// render scale or MSAA); overlays draw into that picture, which is then shown and kept for
// screenshots.
#include <map>
#include <memory>
#include <string>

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
    void BeginFrame(const QualityLevel& quality) override;
    void DrawView(const ViewData& view) override;
    void EndScene() override;
    void Present() override;
    bool ReadFrame(Image& out, std::string& error) override;
    Window* GetWindow() override { return window_.get(); }

private:
    explicit GlBackend(std::unique_ptr<Window> window);
    bool Init(std::string& error);
    Program* Variant(uint32_t flags);
    void DrawShadowMap(const ViewData& view);
    void DrawSky(const ViewData& view);
    /// `pass` picks which batches: 0 opaque, 1 transparent.
    void DrawList(const DrawList& list, const ViewData& view, bool depthOnly, int pass);
    void SetSurfaceUniforms(Program& p, const ViewData& view, bool depthOnly);
    void UploadInstances(const std::vector<InstanceData>& instances);
    void PointInstances(uint32_t firstInstance);
    GLuint SceneFramebuffer() const;

    std::unique_ptr<Window> window_;  // first: destroyed last, after every GL object
    std::map<uint32_t, std::unique_ptr<Program>> programs_;
    Program sky_;
    MeshCache meshes_;
    TextureCache textures_;
    RenderTarget final_;
    RenderTarget scene_;
    RenderTarget resolve_;
    ShadowMap shadow_;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVao_ = 0;
    QualityLevel quality_;
    int width_ = 1, height_ = 1;
    int sceneWidth_ = 1, sceneHeight_ = 1;
    bool separateScene_ = false;
    int viewsThisFrame_ = 0;
    bool haveFrame_ = false;
    int64_t frame_ = 0;
    std::string variantError_;
};

}  // namespace vantage::gl
