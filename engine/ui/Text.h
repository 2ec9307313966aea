#pragma once
// A label: text in DejaVu Sans at a size in reference pixels, with the colour tags of
// ColorTags.h when `richText` is on. Long lines wrap at word boundaries inside the rectangle;
// "\n" breaks a line.
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"

namespace vantage {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
inline int HorizontalPart(TextAlignment a) { return static_cast<int>(a) % 3; }
inline int VerticalPart(TextAlignment a) { return static_cast<int>(a) / 3; }

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels rarely mean to block the pointer

    std::string text;
    /// Reference pixels (the height of a line).
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    /// One line, shortened with "…" where it would not fit (plain text: no colour tags).
    bool ellipsis = false;
    /// Line height as a multiple of the font size.
    float lineSpacing = 1.0f;
};

template <>
struct FieldCodec<TextAlignment> {
    static std::string Name() { return "alignment"; }
    static std::string Read(const Json& j, TextAlignment& out, const FieldContext&);
    static Json Write(const TextAlignment& v);
};

}  // namespace vantage
