/*
 * Uploads a texture on its first Get and returns the same GL name afterwards; each Get stamps the
 * entry with the frame number, and ReleaseUnused frees those whose stamp is too old.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Texture.h"

namespace vantage::gl {

namespace {
constexpr int64_t kUnusedFrames = 600;
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
}

GLuint TextureCache::Get(const Texture& texture, int64_t frame) {
    Entry& e = textures_[texture.Id()];
    e.lastUsedFrame = frame;
    // A new entry starts with id 0, which means not uploaded yet.
    if (e.id) return e.id;
    glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return e.id;
}

void TextureCache::ReleaseUnused(int64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used at frame 100 stays through frame 700 and goes at 701.
        if (frame - it->second.lastUsedFrame > kUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop advances only when nothing is removed.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vantage::gl
