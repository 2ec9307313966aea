#pragma once
// Pictures for images: PNG (or any format stb_image reads) files under assets/, uploaded to GL
// textures on first use. A file that cannot be read gives one error line; the image is then
// drawn in its plain colour.
#include <bitset>
#include <map>
#include <set>
#include <string>

namespace vantage {

/// Which cells of a grid laid over a picture are wholly transparent, a texel beyond their edges
/// too (so filtering at the edges reads nothing either): painting leaves them out, since a
/// software renderer pays for every blended pixel (a scope's clear lens is a third of the screen).
struct ClearCells {
    static constexpr int kSide = 32;
    std::bitset<kSide * kSide> clear;  // rows from the picture's top
    bool any = false;
    bool Clear(int column, int row) const { return clear[size_t(row * kSide + column)]; }
};

struct UiPicture {
    unsigned texture = 0;  // 0: it cannot be loaded
    const ClearCells* cells = nullptr;
};

class UiTextures {
public:
    /// The GL texture name for `assetPath`, or 0 when it cannot be loaded. Needs a GL context.
    unsigned Get(const std::string& assetPath) { return Picture(assetPath).texture; }
    /// The texture and its clear cells (kept as long as the texture).
    UiPicture Picture(const std::string& assetPath);
    /// Deletes every texture (a GL context must be current).
    void Release();

private:
    struct Entry {
        unsigned texture = 0;
        ClearCells cells;
    };
    std::map<std::string, Entry> textures_;
    std::set<std::string> failed_;
};

}  // namespace vantage
