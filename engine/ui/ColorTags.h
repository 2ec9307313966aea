#pragma once
// Rich text of labels: "<color=red>", "<color=#RRGGBB>" and "<color=#RRGGBBAA>" open a coloured
// span, "</color>" closes the innermost one.
//
// Rules, chosen so that a mistake in content is visible on screen rather than silently eaten:
// - spans nest; an unclosed span colours the text up to the end;
// - a tag with an unknown colour name or a malformed value is not a tag: it is shown as written,
//   and so is the "</color>" that would have closed it;
// - a "</color>" with no open span is shown as written.
// Colour names (case-insensitive): red, green, blue, white, black, yellow, orange, cyan, magenta,
// grey, gray.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vantage {

/// A piece of label text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

/// Splits `text` into runs of one colour each; text outside any span has `baseColour`.
/// Neighbouring runs of the same colour are merged and empty runs dropped.
std::vector<TextRun> ParseColorTags(std::string_view text, const Color& baseColour);
/// The same into `runs` (emptied first; a list kept by a caller that parses again and again).
void ParseColorTags(std::string_view text, const Color& baseColour, std::vector<TextRun>& runs);

/// The colour a tag value names: a colour name or "#RRGGBB" / "#RRGGBBAA"; none when unknown.
std::optional<Color> ParseTagColour(std::string_view value);

/// The text without its colour tags (what a reader sees).
std::string StripColorTags(std::string_view text);

}  // namespace vantage
