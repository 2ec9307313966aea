#include "engine/ui/UiTextures.h"

#include <GL/gl.h>
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace vantage {

unsigned UiTextures::Get(const std::string& assetPath) {
    if (assetPath.empty() || failed_.count(assetPath)) return 0;
    if (auto it = textures_.find(assetPath); it != textures_.end()) return it->second;

    if (!Assets::IsSafeRelative(assetPath)) {
        Log::Errorf("ui: the picture \"{}\" is not a path inside the assets folder", assetPath);
        failed_.insert(assetPath);
        return 0;
    }
    const std::string file = Assets::Path(assetPath).string();
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels || w <= 0 || h <= 0) {
        Log::Errorf("ui: cannot read the picture \"{}\": {}", assetPath,
                    stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        if (pixels) stbi_image_free(pixels);
        failed_.insert(assetPath);
        return 0;
    }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    textures_[assetPath] = tex;
    return tex;
}

void UiTextures::Release() {
    for (auto& [_, tex] : textures_) {
        GLuint t = tex;
        glDeleteTextures(1, &t);
    }
    textures_.clear();
    failed_.clear();
}

}  // namespace vantage
