#pragma once
// The widget fonts: DejaVu Sans, regular and bold, baked at a few pixel sizes into a Dear ImGui
// font atlas; text is drawn with the nearest larger size, scaled. A font file that is missing or
// unreadable gives one error line and ImGui's built-in font instead.
#include <memory>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace vantage {

class UiFonts {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    UiFonts();
    ~UiFonts();

    /// Fills and builds `atlas` (which must outlive this), keeping only what draws: building it
    /// again takes another Load. Returns false when it fell back to the built-in font.
    bool Load(ImFontAtlas& atlas, const std::string& regularPath = kRegularPath,
              const std::string& boldPath = kBoldPath);
    /// The baked font to draw `pixels`-high text with.
    ImFont* Pick(bool bold, float pixels) const;
    bool UsingFallback() const { return fallback_; }

private:
    struct Baked {
        float pixels;
        ImFont* font;
    };
    /// "" or what went wrong.
    std::string AddFace(ImFontAtlas& atlas, const std::string& path, std::vector<Baked>& out);

    std::vector<Baked> regular_;
    std::vector<Baked> bold_;
    bool fallback_ = false;
};

}  // namespace vantage
