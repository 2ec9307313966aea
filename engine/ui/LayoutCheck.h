#pragma once
// Checks a laid-out widget tree against the window it is shown in: every visible widget lies
// inside the window, and every label's text fits its box (its lines fit the height, no line and
// no single word is wider than the box). Text that ends in an ellipsis fits by itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiLayout.h"

namespace vantage {

class UiFontAtlas;

/// Width in pixels of `text` drawn `pixels` high.
using MeasureFont = std::function<float(std::string_view text, bool bold, float pixels)>;

/// One line per problem, naming the object's path and what is wrong; empty when all fits.
std::vector<std::string> CheckLayout(const std::vector<UiNode>& nodes, float width, float height, const MeasureFont& measure);

/// Measures with the widget fonts (no graphics needed): what the widgets draw with.
class FontMeasure {
public:
    FontMeasure();
    ~FontMeasure();
    float operator()(std::string_view text, bool bold, float pixels) const;

private:
    std::unique_ptr<UiFontAtlas> fonts_;
};

}  // namespace vantage
