#pragma once
// Turns a laid-out widget tree into Dear ImGui draw commands: images (colour or picture, rounded
// corners, linear and radial fills, turned about their centre by their own Z rotation), labels
// with coloured runs, text inputs and plain sliders.
// Works on any ImDrawList, so it needs no GL of its own.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTextures.h"

struct ImDrawList;
struct ImFont;

namespace vantage {

class Graphic;
class UiImage;
class InputField;
class Slider;
class Text;
class UiFonts;

/// A label's lines as laid out for one font and size.
struct TextBlock {
    const ImFont* font = nullptr;
    float pixels = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
};

/// What painting keeps from draw to draw (a painter is made for each one): the tints' list, and
/// each label's lines, laid out again only when the label or its room changes, so that a steady
/// frame's widgets are painted without allocating.
struct UiPaintCache {
    /// What a label's lines are laid out from.
    struct Source {
        std::string_view text;
        Color color;
        bool richText = false, ellipsis = false, bold = false;
        float pixels = 0, lineSpacing = 0, room = 0;
    };
    struct Label {
        std::string text;  // the source's, kept
        Source source;     // its text viewing `text`
        std::vector<TextRun> runs;
        TextBlock block;
        uint64_t lastPaint = 0;
    };
    std::vector<std::pair<const Graphic*, Color>> tints;
    std::unordered_map<const void*, Label> labels;  // by the Text or InputField shown
    uint64_t paints = 0;
};

class UiPainter {
public:
    /// The texture for a picture path (texture 0: draw the plain colour).
    using TextureLookup = std::function<UiPicture(const std::string& assetPath)>;

    UiPainter(ImDrawList& list, const UiFonts& fonts, TextureLookup textures, UiPaintCache& cache);
    void Paint(const std::vector<UiNode>& nodes, const InputField* focused);

private:
    void PaintImage(const UiImage& image, const UiNode& node, const Color& tint);
    /// The picture over `r` in one quad per run of cells that are not clear.
    void PaintLeavingOutClear(void* texture, const ClearCells& cells, const ScreenRect& r, uint32_t colour);
    void PaintText(const Text& text, const UiNode& node, const Color& tint);
    void PaintInput(const InputField& field, const UiNode& node, bool focused);
    void PaintFocusRing(const UiNode& node);
    void PaintPlainSlider(const Slider& slider, const UiNode& node, const Color& tint);
    Color TintOf(const Graphic& g) const;
    /// `owner`'s lines, laid out again (from the runs `fillRuns` writes) only when `source`
    /// changed, into the lists the last layout used.
    template <typename FillRuns>
    const TextBlock& Lines(const void* owner, const UiPaintCache::Source& source, float wrapWidth, FillRuns fillRuns);

    ImDrawList& list_;
    const UiFonts& fonts_;
    TextureLookup textures_;
    UiPaintCache& cache_;
};

}  // namespace vantage
