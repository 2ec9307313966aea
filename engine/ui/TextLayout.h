#pragma once
// Breaking coloured runs into lines: at "\n", and at spaces when a line would get wider than
// the room (a word wider than the room is broken between characters). Widths come from a
// measuring function, so that the rules can be checked without a font.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ColorTags.h"

namespace vantage {

struct LineSegment {
    std::string text;
    Color color;
    float x = 0;  // from the line's start
    float width = 0;
};

struct TextLine {
    std::vector<LineSegment> segments;
    float width = 0;  // without trailing spaces
};

/// Width of a piece of text in pixels; widths of pieces add up.
using MeasureText = std::function<float(std::string_view)>;

/// `text` as it fits on one line of `maxWidth`: whole when it fits, else cut at a character and
/// ended with "…" (only the "…" when not even one character fits).
std::string FitWithEllipsis(std::string_view text, float maxWidth, const MeasureText& measure);

/// `maxWidth` <= 0 means no wrapping. Empty text gives no lines.
std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure);
/// The same into `lines`, whose lines and segments are reused (a label laid out again after a
/// change of its text keeps its lists' room).
void LayOutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                std::vector<TextLine>& lines);

}  // namespace vantage
