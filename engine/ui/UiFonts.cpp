#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace vantage {
namespace {

// Sizes in pixels; larger text is drawn scaled up from the largest. Together they fit a
// 2048 × 2048 atlas.
constexpr float kSizes[] = {16, 24, 36, 48, 64};

// Latin-1 and Latin Extended-A, general punctuation (dashes, quotes, the ellipsis), the euro.
const ImWchar kRanges[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0x2190, 0x2199, 0};

// A TrueType or OpenType file starts with one of these; ImGui does not check before using it.
bool LooksLikeFont(const std::vector<char>& d) {
    if (d.size() < 12) return false;
    static const char* tags[] = {"\x00\x01\x00\x00", "true", "OTTO", "ttcf"};
    for (const char* t : tags)
        if (std::memcmp(d.data(), t, 4) == 0) return true;
    return false;
}

}  // namespace

UiFonts::UiFonts() = default;
UiFonts::~UiFonts() = default;

std::string UiFonts::AddFace(ImFontAtlas& atlas, const std::string& path, std::vector<Baked>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> data;
    if (const std::streamoff size = in ? std::streamoff(in.tellg()) : 0; size > 0) {
        data.resize(size_t(size));
        if (!in.seekg(0).read(data.data(), size)) data.clear();
    }
    if (data.empty()) return "the font \"" + path + "\" is missing or unreadable";
    if (!LooksLikeFont(data)) return "the file \"" + path + "\" is not a TrueType font";
    for (float px : kSizes) {
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;  // the atlas takes a copy of its own
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        ImFont* f = atlas.AddFontFromMemoryTTF(data.data(), int(data.size()), px, &cfg, kRanges);
        if (f) out.push_back({px, f});
    }
    return out.empty() ? "the font \"" + path + "\" could not be added" : "";
}

bool UiFonts::Load(ImFontAtlas& atlas, const std::string& regularPath, const std::string& boldPath) {
    atlas.Clear();
    regular_.clear();
    bold_.clear();
    fallback_ = false;
    std::string problem = AddFace(atlas, regularPath, regular_);
    if (problem.empty()) {
        if (std::string bold = AddFace(atlas, boldPath, bold_); !bold.empty())
            Log::Errorf("ui: {}; bold text is drawn with the regular face", bold);
        if (atlas.Build()) {
            // The glyphs are baked: the fonts' copies (one per size) are not needed again.
            atlas.ClearInputData();
            return true;
        }
        problem = "the font \"" + regularPath + "\" could not be read";
    }
    Log::Errorf("ui: {}; drawing text with the built-in font", problem);

    atlas.Clear();
    regular_.clear();
    bold_.clear();
    fallback_ = true;
    ImFontConfig cfg;
    cfg.SizePixels = 13;
    regular_.push_back({13, atlas.AddFontDefault(&cfg)});
    atlas.Build();
    return false;
}

ImFont* UiFonts::Pick(bool bold, float pixels) const {
    const std::vector<Baked>& faces = bold && !bold_.empty() ? bold_ : regular_;
    if (faces.empty()) return nullptr;
    for (const Baked& b : faces)
        if (b.pixels >= pixels) return b.font;
    return faces.back().font;
}

}  // namespace vantage
