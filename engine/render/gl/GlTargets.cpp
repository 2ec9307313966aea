/*
 * Makes and frees the offscreen framebuffers: a colour and depth picture, an offset picture that
 * borrows that depth, and a depth-only shadow map. Each Ensure returns at once when what it holds
 * still fits; otherwise it frees that, builds anew and checks completeness. The scene target must
 * be ensured before the offset target, which compares generation numbers to notice that the depth
 * buffer it attached was replaced. A rebuild leaves framebuffer 0 bound, so the target has to be
 * bound afterwards.
 */
#include "engine/render/gl/GlTargets.h"

namespace vantage::gl {

bool RenderTarget::Ensure(int width, int height, int samples) {
    // A zero framebuffer name means nothing is held, so after a refusal the next call tries again
    // even at the same size.
    if (fbo_ && width == width_ && height == height_ && samples == samples_) return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    if (samples > 1) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_);
        // GL_TRUE asks for fixed sample locations, which GL requires of a multisampled texture
        // that shares a framebuffer with a renderbuffer, as the depth is here.
        glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There is one mip level, and GL's default minifying filter would want the rest before the
        // texture could be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only successes are counted, and Release leaves the count alone, so no number returns for a
    // different depth buffer. If a resize takes it from 1 to 2, an offset target that recorded 1
    // rebuilds.
    if (!ok) Release();
    else ++generation_;
    return ok;
}

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless, such as the destructor's after an explicit one.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

bool OffsetTarget::Ensure(const RenderTarget& scene) {
    if (!scene.Framebuffer()) return false;
    // The generation stands for size, sample count and depth buffer together, since a change to
    // any of them remakes the scene target.
    if (fbo_ && sceneGeneration_ == scene.Generation()) return true;
    Release();
    const int samples = scene.Samples();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    if (samples > 1) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_);
        // Offsets can be negative, which a float format keeps and an unsigned normalised one such
        // as GL_RGBA8 would clamp to zero.
        glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RG16F, scene.Width(), scene.Height(), GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, scene.Width(), scene.Height(), 0, GL_RG, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    // The depth buffer stays the scene's: it is attached here, but Release does not delete it.
    // Both attachments need the same sample count for the framebuffer to be complete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene.DepthBuffer());
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Release();
    else sceneGeneration_ = scene.Generation();
    return ok;
}

void OffsetTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    fbo_ = color_ = 0;
    // Generations count up from 0, so -1 matches none of them.
    sceneGeneration_ = -1;
}

bool ShadowMap::Ensure(int size, bool compact) {
    if (fbo_ && size == size_ && compact == compact_) return true;
    Release();
    size_ = size;
    compact_ = compact;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, compact ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, size, size, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // The filter comes from the stored choice, so a remade map keeps what SetSmooth last asked
    // for.
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Outside the map reads as "nearest depth is the far plane": lit, with no test in the shader.
    const float border[4] = {1, 1, 1, 1};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // With comparison on, a lookup gives 1 where the reference depth is at most the stored one and
    // 0 where it is greater. Linear filtering then blends those results, not the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; otherwise
    // some GL versions call the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Release();
    return ok;
}

void ShadowMap::SetSmooth(bool smooth) {
    if (smooth == smooth_) return;
    smooth_ = smooth;
    // Before the texture exists, only the choice is kept, for Ensure to apply.
    if (!depth_) return;
    GLint previous = 0;
    // The caller's texture binding on the active unit is put back below, so changing the filter
    // does not disturb drawing state.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
}

void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = 0;
}

}  // namespace vantage::gl
