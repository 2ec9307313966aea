#pragma once
// Offscreen pictures: a colour texture + depth target (optionally multisampled), the distortion
// offsets drawn against its depth, and the sun's shadow map.
#include <GL/glew.h>

namespace vantage::gl {

class RenderTarget {
public:
    ~RenderTarget() { Release(); }
    /// (Re)makes the target when its size or sample count changed; false when the driver
    /// refuses the framebuffer.
    bool Ensure(int width, int height, int samples);
    void Release();
    GLuint Framebuffer() const { return fbo_; }
    /// GL_TEXTURE_2D, or GL_TEXTURE_2D_MULTISAMPLE when Samples() > 1.
    GLuint ColorTexture() const { return color_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    GLuint DepthBuffer() const { return depth_; }
    /// Counts the times it was made: a target that shares its depth must follow each new one.
    int Generation() const { return generation_; }

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    int generation_ = 0;
};

/// Two floats a pixel (how far the present looks aside), the size and samples of a scene target
/// whose depth it shares, so that what hides a distortion source hides its bend.
class OffsetTarget {
public:
    ~OffsetTarget() { Release(); }
    /// (Re)makes it for `scene`'s current size, samples and depth; false when the driver refuses.
    bool Ensure(const RenderTarget& scene);
    void Release();
    GLuint Framebuffer() const { return fbo_; }
    /// GL_TEXTURE_2D, or GL_TEXTURE_2D_MULTISAMPLE when the scene is multisampled.
    GLuint OffsetTexture() const { return color_; }

private:
    GLuint fbo_ = 0, color_ = 0;
    int sceneGeneration_ = -1;
};

class ShadowMap {
public:
    ~ShadowMap() { Release(); }
    /// `compact`: 16-bit depths. A software sampler reads them for much less than 24-bit ones
    /// (no unpacking of the packed 24 bits) and copies half the bytes; the shadow bias is far
    /// coarser than their steps.
    bool Ensure(int size, bool compact = false);
    void Release();
    /// Smooth: each lookup blends the four nearest comparisons; else the nearest texel's alone,
    /// a quarter of the work where the sampler is software.
    void SetSmooth(bool smooth);
    GLuint Framebuffer() const { return fbo_; }
    GLuint DepthTexture() const { return depth_; }
    int Size() const { return size_; }

private:
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    bool compact_ = false;
    bool smooth_ = true;
};

}  // namespace vantage::gl
