/*
 * Checks a finished layout for widgets that leave the window and for text that does not fit its
 * box, and returns one readable message per finding. Each visible node is first held against the
 * window, then its active texts are measured through the caller's function. FontMeasure is such a
 * function, backed by a font atlas of its own.
 */
#include "engine/ui/LayoutCheck.h"

#include <imgui.h>

#include <cfloat>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ColorTags.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFontAtlas.h"

namespace vantage {

namespace {

// Half a pixel of rounding either way is no fault.
constexpr float kSlack = 1.0f;

// One enabled component is enough: a graphic that is not almost transparent, or a selectable,
// which counts even with nothing drawn.
bool Visible(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->color.a > 0.01f) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

// The words are views into `s`, so its string must outlive them.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

void CheckText(const Text& text, const UiNode& n, const MeasureFont& measure, std::vector<std::string>& out) {
    if (text.text.empty() || text.ellipsis) return;
    // Font size in screen pixels, the unit of the node's rectangle, so widths and heights compare
    // directly.
    const float pixels = text.fontSize * n.pixelScale.y;
    if (pixels < 1) return;
    const std::string plain = text.richText ? StripColorTags(text.text) : text.text;
    const MeasureText m = [&](std::string_view s) { return measure(s, text.bold, pixels); };
    const std::string where = n.object->Path();
    for (std::string_view word : Words(plain))
        if (m(word) > n.rect.width + kSlack) {
            out.push_back(fmt::format("{}: the word \"{}\" is wider than its box ({:.0f} > {:.0f} px)", where, word, m(word),
                                      n.rect.width));
            // A word too wide for the box would also fail the line checks below, so one message
            // stands for them all.
            return;
        }
    const auto lines = LayOutText({{plain, text.color}}, text.wrap ? n.rect.width : 0, m);
    // Two lines at 20 px with a spacing of 1.5 need 60 px: a box of 59 px passes within the slack,
    // one of 58 is reported. A spacing of zero or less counts as 1.
    const float height = float(lines.size()) * pixels * (text.lineSpacing > 0 ? text.lineSpacing : 1.0f);
    if (height > n.rect.height + kSlack)
        out.push_back(fmt::format("{}: \"{}\" needs {} line(s), {:.0f} px high, its box is {:.0f} px", where, plain,
                                  lines.size(), height, n.rect.height));
    for (const TextLine& line : lines)
        if (line.width > n.rect.width + kSlack) {
            out.push_back(fmt::format("{}: \"{}\" is {:.0f} px wide, its box {:.0f} px", where, plain, line.width, n.rect.width));
            break;
        }
}

}  // namespace

std::vector<std::string> CheckLayout(const std::vector<UiNode>& nodes, float width, float height, const MeasureFont& measure) {
    std::vector<std::string> out;
    for (const UiNode& n : nodes) {
        // Skipped nodes cannot be seen, so neither their place nor their text matters.
        if (!n.object || !Visible(*n.object) || n.rect.width <= 0 || n.rect.height <= 0) continue;
        const ScreenRect& r = n.rect;
        if (r.x < -kSlack || r.y < -kSlack || r.Right() > width + kSlack || r.Bottom() > height + kSlack)
            out.push_back(fmt::format("{}: [{:.0f},{:.0f} {:.0f}x{:.0f}] leaves the {:.0f}x{:.0f} window", n.object->Path(), r.x,
                                      r.y, r.width, r.height, width, height));
        for (const Text* t : n.object->GetComponents<Text>())
            if (t->IsActiveAndEnabled()) CheckText(*t, n, measure, out);
    }
    return out;
}

FontMeasure::FontMeasure() : fonts_(std::make_unique<UiFontAtlas>()) {}

FontMeasure::~FontMeasure() = default;

float FontMeasure::operator()(std::string_view text, bool bold, float pixels) const {
    const ImFont* font = fonts_->Fonts().Pick(bold, pixels);
    // Without a font each width is 0, so no text is reported as too wide.
    if (!font) return 0;
    // No width limit and no wrapping, so this is the full width. The end is passed because a
    // string_view need not end in a null.
    return font->CalcTextSizeA(pixels, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

}  // namespace vantage
