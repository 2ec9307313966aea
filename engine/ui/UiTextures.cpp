/*
 * Decodes a picture file the first time its path is asked for, uploads it as a four-channel
 * texture and keeps it with a grid of its fully transparent cells. Later calls are answered from
 * two tables, loaded textures and failed paths, so a bad path is logged once until Release empties
 * both. A GL context must be current for a first load and for Release.
 */
#include "engine/ui/UiTextures.h"

#include <GL/gl.h>
#include <stb_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace vantage {

namespace {

// Each cell is widened by one texel per side and cut at the picture's edges. In a picture 100
// texels wide, column 1 starts at 100/32 = 3 and ends before 200/32 = 6, so texels 2 to 6 are
// tested. The widening also keeps cells non-empty when the picture is smaller than the grid.
ClearCells FindClearCells(const unsigned char* rgba, int w, int h) {
    ClearCells cells;
    const int n = ClearCells::kSide;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const int x0 = std::max(0, column * w / n - 1), x1 = std::min(w, (column + 1) * w / n + 1);
            const int y0 = std::max(0, row * h / n - 1), y1 = std::min(h, (row + 1) * h / n + 1);
            bool clear = true;
            for (int y = y0; y < y1 && clear; ++y)
                for (int x = x0; x < x1 && clear; ++x) clear = rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] == 0;
            cells.clear[size_t(row * n + column)] = clear;
            cells.any = cells.any || clear;
        }
    return cells;
}

}  // namespace

UiPicture UiTextures::Picture(const std::string& assetPath) {
    if (assetPath.empty() || failed_.count(assetPath)) return {};
    // The returned cells pointer stays valid while other pictures load, because std::map never
    // moves its entries; Release ends it.
    if (auto it = textures_.find(assetPath); it != textures_.end()) return {it->second.texture, &it->second.cells};

    if (!Assets::IsSafeRelative(assetPath)) {
        Log::Errorf("ui: the picture \"{}\" is not a path inside the assets folder", assetPath);
        failed_.insert(assetPath);
        return {};
    }
    const std::string file = Assets::Path(assetPath).string();
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels, which the upload and the alpha lookup in
    // FindClearCells both rely on.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels || w <= 0 || h <= 0) {
        Log::Errorf("ui: cannot read the picture \"{}\": {}", assetPath,
                    stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        if (pixels) stbi_image_free(pixels);
        failed_.insert(assetPath);
        return {};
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
    Entry& e = textures_[assetPath];
    e = {tex, FindClearCells(pixels, w, h)};
    stbi_image_free(pixels);
    return {e.texture, &e.cells};
}

void UiTextures::Release() {
    for (auto& [_, e] : textures_) {
        GLuint t = e.texture;
        glDeleteTextures(1, &t);
    }
    textures_.clear();
    // Forgetting the failures lets those paths be tried again.
    failed_.clear();
}

}  // namespace vantage
