/*
 * Turns a laid-out list of widget nodes into Dear ImGui draw commands, node by node, so later
 * nodes cover earlier ones. A first pass gathers the tints that selectables put on graphics, and a
 * second paints each node's image, slider, text, input field and focus ring. Text goes through a
 * cache of laid-out lines keyed by the widget's address, so a label that has not changed is drawn
 * again without measuring. The cache outlives a single pass: its paint counter decides which
 * labels are dropped, and its tints hold for one pass only.
 */
#include "engine/ui/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ColorTags.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"

namespace vantage {
namespace {

// Clamps before scaling, since a channel outside 0 to 255 would spill into its neighbours' bits. A
// channel of 0.5 gives 127.5, rounded to 128.
ImU32 ToU32(const Color& c) {
    auto channel = [](float v) { return ImU32(std::lround(math::Clamp01(v) * 255.0f)); };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

ImVec2 Min(const ScreenRect& r) { return {r.x, r.y}; }

// A label last painted in pass 100 survives pass 700 and is dropped in pass 701, when the
// difference first exceeds 600.
constexpr uint64_t kForgetAfter = 600;  // paints
ImVec2 Max(const ScreenRect& r) { return {r.Right(), r.Bottom()}; }

template <typename T>
const T* Live(const GameObject& o) {
    return o.FindComponent<T>([](const T& c) { return c.IsActiveAndEnabled(); });
}

}  // namespace

UiPainter::UiPainter(ImDrawList& list, const UiFonts& fonts, TextureLookup textures, UiPaintCache& cache)
    : list_(list), fonts_(fonts), textures_(std::move(textures)), cache_(cache) {}

// Relies on Paint having gathered this pass's tints; a graphic that no active selectable targets
// gets white.
Color UiPainter::TintOf(const Graphic& g) const {
    for (auto it = cache_.tints.rbegin(); it != cache_.tints.rend(); ++it)  // the last one set wins
        if (it->first == &g) return it->second;
    return Color::White();
}

void UiPainter::Paint(const std::vector<UiNode>& nodes, const InputField* focused) {
    // Labels not painted for a while (gone, or hidden) give their lines back.
    const uint64_t paint = ++cache_.paints;
    std::erase_if(cache_.labels, [paint](const auto& l) { return paint - l.second.lastPaint > kForgetAfter; });
    cache_.tints.clear();
    // Needs a pass of its own: a selectable may target a graphic on an earlier node, which would
    // be painted before its tint was known.
    for (const UiNode& n : nodes)
        n.object->ForEachComponent<Selectable>([&](const Selectable& s) {
            if (s.IsActiveAndEnabled())
                if (const Graphic* g = s.TargetGraphic()) cache_.tints.emplace_back(g, s.CurrentTint());
        });

    for (const UiNode& n : nodes) {
        const GameObject& o = *n.object;
        // Skips only this node, as its children have entries of their own. The texture coordinates
        // in PaintImage divide by width and height and rely on this check.
        if (n.rect.width <= 0 || n.rect.height <= 0) continue;
        if (const UiImage* image = Live<UiImage>(o)) PaintImage(*image, n, TintOf(*image));
        // A slider with a fill image is shown by that image; the plain track and knob stand in
        // only when there is none.
        if (const Slider* slider = Live<Slider>(o); slider && !slider->fillImage.Get())
            PaintPlainSlider(*slider, n, slider->CurrentTint());
        if (const Text* text = Live<Text>(o)) PaintText(*text, n, TintOf(*text));
        if (const InputField* field = Live<InputField>(o)) PaintInput(*field, n, field == focused);
        // Comes last so that the ring lies over the node's own parts; nodes later in the list can
        // still cover it.
        o.ForEachComponent<Selectable>([&](const Selectable& s) {
            if (s.focusRing && s.IsActiveAndEnabled()) PaintFocusRing(n);
        });
    }
}

void UiPainter::PaintFocusRing(const UiNode& node) {
    // Outside the widget, so it reads on any colour of button.
    const ScreenRect& r = node.rect;
    // The stroke is centred on its path, so half of it reaches back towards the widget: at scale 1
    // that is 2.5 of the 6 pixels of gap. At scale 0.25 the minimums apply, a gap of 3 and a
    // thickness of 2.
    const float gap = std::max(3.0f, 6 * node.pixelScale.y), thickness = std::max(2.0f, 5 * node.pixelScale.y);
    const float rounding = std::min(r.width, r.height) * 0.25f + gap;
    list_.AddRect({r.x - gap, r.y - gap}, {r.x + r.width + gap, r.y + r.height + gap}, IM_COL32(255, 255, 255, 235),
                  rounding, 0, thickness);
}

// Picks one of four ways to draw, tried in this order: a ring, a radial wedge, a turned quad, then
// an upright rectangle, clipped when partly filled. The first three return early.
void UiPainter::PaintImage(const UiImage& image, const UiNode& node, const Color& tint) {
    const float amount = image.fillAmount;
    if (amount <= 0) return;
    const ImU32 col = ToU32(TintColor(image.color, tint));
    // An image that tinting leaves fully transparent stops here, before its texture is looked up.
    if ((col >> IM_COL32_A_SHIFT) == 0) return;
    const UiPicture picture = image.sprite.Empty() ? UiPicture{} : textures_(image.sprite.path);
    void* tex = picture.texture ? reinterpret_cast<void*>(static_cast<intptr_t>(picture.texture)) : nullptr;
    const ScreenRect& r = node.rect;
    // The radius is at most half the shorter side: a radius of 30 on a 100 by 40 rectangle becomes
    // 20.
    const float rounding = std::min(image.cornerRadius * node.pixelScale.x, std::min(r.width, r.height) * 0.5f);

    // Half a pixel of tolerance keeps a round image round when scaling leaves its radius slightly
    // short.
    const bool round = rounding >= std::min(r.width, r.height) * 0.5f - 0.5f;
    if (image.fillMethod == FillMethod::Radial360 && round && image.ringWidth > 0) {
        // Screen angles grow clockwise from the right: bottom +90, top -90 degrees.
        static const float kStart[] = {0.5f, 0.0f, -0.5f, 1.0f};
        // Origin 2, clockwise, with an amount of 0.25 starts at -90 degrees and sweeps +90, so the
        // arc runs from the top to the right.
        const float start = kStart[std::clamp(image.fillOrigin, 0, 3)] * float(M_PI);
        const float sweep = amount * 2 * float(M_PI) * (image.fillClockwise ? 1.0f : -1.0f);
        const float width = image.ringWidth * node.pixelScale.y;
        // The path is the middle of the stroke, so it is pulled in by half the ring's width: a 100
        // pixel square with a ring of 10 gets radius 45, and the stroke covers 40 to 50.
        const float radius = std::min(r.width, r.height) * 0.5f - width * 0.5f;
        list_.PathArcTo({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, radius, start, start + sweep,
                        std::max(12, int(64 * amount)));
        list_.PathStroke(col, 0, width);
        return;
    }
    // A full radial fill goes on to the rectangle code below, which also rounds the corners.
    if (image.fillMethod == FillMethod::Radial360 && amount < 1) {
        const std::vector<Vec2> fan = RadialFillFan(r, image.fillOrigin, image.fillClockwise, amount);
        // Fewer than three points make no triangle, and the index count below would not be
        // positive.
        if (fan.size() < 3) return;
        if (tex) list_.PushTextureID(tex);
        // Vertices without a picture must still sample a texture; the font atlas's white pixel
        // leaves their colour unchanged.
        const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        const int n = int(fan.size());
        // The counts must match exactly what is written below: a fan of 5 points takes 3
        // triangles, so 9 indices and 5 vertices.
        list_.PrimReserve((n - 2) * 3, n);
        // Read after the reservation, which may restart the vertex numbering, and before the
        // writes, which advance it.
        const ImDrawIdx base = ImDrawIdx(list_._VtxCurrentIdx);
        for (const Vec2& p : fan) {
            // Coordinates span the whole rectangle, so the wedge uncovers part of the picture
            // instead of squeezing it in.
            const ImVec2 uv = tex ? ImVec2((p.x - r.x) / r.width, (p.y - r.y) / r.height) : white;
            list_.PrimWriteVtx({p.x, p.y}, uv, col);
        }
        // Each triangle joins the fan's first point to two neighbouring outer points.
        for (int i = 1; i + 1 < n; ++i) {
            list_.PrimWriteIdx(base);
            list_.PrimWriteIdx(ImDrawIdx(base + i));
            list_.PrimWriteIdx(ImDrawIdx(base + i + 1));
        }
        if (tex) list_.PopTextureID();
        return;
    }

    const bool clipped = amount < 1 && image.fillMethod != FillMethod::Radial360;
    // A widget turned about the axis out of the screen (an off-screen arrow) is drawn turned
    // about its centre.
    const float turn = ScreenTurnDegrees(node.object->transform().LocalRotation());
    // Only a whole image with square corners is drawn turned; rounded or partly filled ones take
    // the upright path.
    if (!clipped && rounding <= 0 && std::fabs(turn) > 0.01f) {
        const std::array<Vec2, 4> c = TurnedCorners(r, turn);
        const ImVec2 p0{c[0].x, c[0].y}, p1{c[1].x, c[1].y}, p2{c[2].x, c[2].y}, p3{c[3].x, c[3].y};
        if (tex) list_.AddImageQuad(tex, p0, p1, p2, p3, {0, 0}, {1, 0}, {1, 1}, {0, 1}, col);
        else list_.AddQuadFilled(p0, p1, p2, p3, col);
        return;
    }
    if (clipped) {
        // Clipping, rather than shrinking the rectangle, keeps the picture's scale and the
        // corners: a 200 pixel bar filled to 0.25 from the left shows its first 50 pixels.
        const ScreenRect shown = LinearFillRect(r, image.fillMethod, image.fillOrigin, amount);
        list_.PushClipRect(Min(shown), Max(shown), true);
    }
    // Leaving out clear cells draws square-edged pieces, so it is used only without rounding.
    if (tex && picture.cells && picture.cells->any && rounding <= 0) PaintLeavingOutClear(tex, *picture.cells, r, col);
    else if (tex) list_.AddImageRounded(tex, Min(r), Max(r), {0, 0}, {1, 1}, col, rounding);
    else list_.AddRectFilled(Min(r), Max(r), col, rounding);
    if (clipped) list_.PopClipRect();
}

// Joins neighbouring cells that are not clear into one image per run: if only columns 2 to 5 of a
// row have content, a single piece covers u from 2/n to 6/n. Adjoining rows compute their shared
// edge by the same expression, so no gap or overlap appears between them.
void UiPainter::PaintLeavingOutClear(void* texture, const ClearCells& cells, const ScreenRect& r, uint32_t colour) {
    const int n = ClearCells::kSide;
    const float step = 1.0f / float(n);
    for (int row = 0; row < n; ++row) {
        const float v0 = float(row) * step, v1 = float(row + 1) * step;
        const float y0 = r.y + r.height * v0, y1 = r.y + r.height * v1;
        for (int column = 0; column < n;) {
            if (cells.Clear(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < n && !cells.Clear(column, row)) ++column;
            const float u0 = float(first) * step, u1 = float(column) * step;
            list_.AddImage(texture, {r.x + r.width * u0, y0}, {r.x + r.width * u1, y1}, {u0, v0}, {u1, v1}, colour);
        }
    }
}

namespace {

// The font must not be null; callers check before measuring. The end pointer is passed because a
// string view need not end in a zero.
MeasureText MeasureWith(const ImFont* font, float pixels) {
    return [font, pixels](std::string_view s) { return font->CalcTextSizeA(pixels, FLT_MAX, 0, s.data(), s.data() + s.size()).x; };
}

/// Into `b`, whose lists are reused.
void LayOut(const UiFonts& fonts, const std::vector<TextRun>& runs, bool bold, float pixels, float lineSpacing,
            float wrapWidth, TextBlock& b) {
    b.font = fonts.Pick(bold, pixels);
    b.pixels = pixels;
    b.lineHeight = pixels * (lineSpacing > 0 ? lineSpacing : 1.0f);
    // Old lines are emptied so none outlive their font, and the null font makes Lines lay the
    // label out again next time.
    if (!b.font) {
        b.lines.clear();
        return;
    }
    LayOutText(runs, wrapWidth, MeasureWith(b.font, pixels), b.lines);
}

// Tint is applied here and not during layout, so a hover or press colour leaves the cached lines
// valid. Three lines of 24 centred in a height of 100 start 14 pixels down; a block taller than
// the rectangle overhangs it on both sides.
void DrawBlock(ImDrawList& list, const TextBlock& b, const ScreenRect& r, TextAlignment align, const Color& tint) {
    if (!b.font) return;
    const float total = b.lineHeight * float(b.lines.size());
    float y = r.y;
    if (VerticalPart(align) == 1) y = r.y + (r.height - total) * 0.5f;
    else if (VerticalPart(align) == 2) y = r.Bottom() - total;
    for (const TextLine& line : b.lines) {
        float x = r.x;
        if (HorizontalPart(align) == 1) x = r.x + (r.width - line.width) * 0.5f;
        else if (HorizontalPart(align) == 2) x = r.Right() - line.width;
        for (const LineSegment& s : line.segments) {
            const ImU32 col = ToU32(TintColor(s.color, tint));
            // Whole-pixel positions keep the glyphs sharp; y itself stays unrounded so that
            // rounding errors do not add up over many lines.
            list.AddText(b.font, b.pixels, {std::floor(x + s.x), std::floor(y)}, col, s.text.data(),
                         s.text.data() + s.text.size());
        }
        y += b.lineHeight;
    }
}

}  // namespace

template <typename FillRuns>
const TextBlock& UiPainter::Lines(const void* owner, const UiPaintCache::Source& source, float wrapWidth,
                                  FillRuns fillRuns) {
    UiPaintCache::Label& label = cache_.labels[owner];
    label.lastPaint = cache_.paints;
    const UiPaintCache::Source& was = label.source;
    // A new label has no font, so it never matches. The last comparison catches a change in the
    // font picked for the same size, as after a new bake.
    const bool same = label.block.font && was.text == source.text && was.color == source.color &&
                      was.richText == source.richText && was.ellipsis == source.ellipsis && was.bold == source.bold &&
                      was.pixels == source.pixels && was.lineSpacing == source.lineSpacing && was.room == source.room &&
                      label.block.font == fonts_.Pick(source.bold, source.pixels);
    if (!same) {
        fillRuns(label.runs);
        LayOut(fonts_, label.runs, source.bold, source.pixels, source.lineSpacing, wrapWidth, label.block);
        // The kept key is pointed at the label's own copy of the text, so the next comparison does
        // not depend on the caller's string.
        label.text.assign(source.text);
        label.source = source;
        label.source.text = label.text;
    }
    return label.block;
}

void UiPainter::PaintText(const Text& text, const UiNode& node, const Color& tint) {
    if (text.text.empty()) return;
    const float pixels = text.fontSize * node.pixelScale.y;
    if (pixels < 1) return;
    // LayOut copes with a missing font, but the ellipsis is measured in the callback, before
    // LayOut runs.
    if (text.ellipsis && !fonts_.Pick(text.bold, pixels)) return;
    // The width is part of the key only when it shapes the lines, so resizing a plain label costs
    // no new layout.
    const UiPaintCache::Source source{text.text,   text.color,  text.richText, text.ellipsis, text.bold,
                                      pixels,      text.lineSpacing, text.wrap || text.ellipsis ? node.rect.width : 0};
    const float wrapWidth = text.wrap && !text.ellipsis ? node.rect.width : 0;
    const TextBlock& b = Lines(&text, source, wrapWidth, [&](std::vector<TextRun>& runs) {
        // Ellipsis takes precedence over both wrapping and rich text: the string is fitted as a
        // single run, without parsing tags.
        if (text.ellipsis) {
            runs.clear();
            runs.push_back({FitWithEllipsis(text.text, node.rect.width, MeasureWith(fonts_.Pick(text.bold, pixels), pixels)),
                            text.color});
        } else if (text.richText) {
            ParseColorTags(text.text, text.color, runs);
        } else {
            runs.clear();
            runs.push_back({text.text, text.color});
        }
    });
    DrawBlock(list_, b, node.rect, text.alignment, tint);
}

void UiPainter::PaintInput(const InputField& field, const UiNode& node, bool focused) {
    const float pixels = field.fontSize * node.pixelScale.y;
    if (pixels < 1) return;
    const float pad = 10 * node.pixelScale.x;
    // A field narrower than its two pads gets an inner width of 0 rather than a negative one.
    ScreenRect inner{node.rect.x + pad, node.rect.y, std::max(0.0f, node.rect.width - 2 * pad), node.rect.height};
    const bool empty = field.text.empty();
    const std::string& shown = empty ? field.placeholder : field.text;
    const Color shownColor = empty ? field.placeholderColor : field.textColor;
    const Color tint = field.interactable ? Color::White() : field.disabledColor;
    const UiPaintCache::Source source{shown, shownColor, false, false, false, pixels, 1.0f, 0};
    // Contents are passed as one plain run, so colour tags typed by a user show as written.
    const TextBlock& b = Lines(&field, source, 0, [&](std::vector<TextRun>& runs) {
        runs.clear();
        runs.push_back({shown, shownColor});
    });
    // Clips to the whole field, not the padded part, so long text may run into the padding but not
    // beyond the widget.
    list_.PushClipRect(Min(node.rect), Max(node.rect), true);
    DrawBlock(list_, b, inner, field.alignment, tint);
    if (focused && b.font) {
        // The caret sits after the typed text, on the text's line.
        const float width = empty || b.lines.empty() ? 0 : b.lines.front().width;
        // Follows DrawBlock's alignment to find the text's end: 60 pixels of text centred in 200
        // span 70 to 130, and (200 + 60) / 2 gives 130. Right-aligned text ends at the right edge
        // whatever its width. With only a placeholder showing, the width counts as 0.
        float x = inner.x;
        if (HorizontalPart(field.alignment) == 1) x = inner.x + (inner.width + width) * 0.5f;
        else if (HorizontalPart(field.alignment) == 2) x = inner.Right();
        else x = inner.x + width;
        float y = inner.y;
        if (VerticalPart(field.alignment) == 1) y = inner.y + (inner.height - pixels) * 0.5f;
        else if (VerticalPart(field.alignment) == 2) y = inner.Bottom() - pixels;
        list_.AddRectFilled({std::floor(x) + 1, y}, {std::floor(x) + 1 + std::max(1.0f, pixels * 0.06f), y + pixels},
                            ToU32(field.textColor));
    }
    list_.PopClipRect();
}

// On a 200 by 40 rectangle at 0.25, the track is 12 high, the fill ends at 50 and the knob has
// radius 20. The knob's centre travels the full width, so at either end half of it lies outside
// the rectangle.
void UiPainter::PaintPlainSlider(const Slider& slider, const UiNode& node, const Color& tint) {
    const ScreenRect& r = node.rect;
    const float t = slider.NormalizedValue();
    const float trackH = std::max(4.0f, r.height * 0.3f);
    const float cy = r.y + r.height * 0.5f;
    const ImVec2 a{r.x, cy - trackH * 0.5f}, b{r.Right(), cy + trackH * 0.5f};
    list_.AddRectFilled(a, b, ToU32(TintColor({0.22f, 0.22f, 0.25f, 1}, tint)), trackH * 0.5f);
    list_.AddRectFilled(a, {r.x + r.width * t, b.y}, ToU32(TintColor({0.25f, 0.6f, 1.0f, 1}, tint)), trackH * 0.5f);
    list_.AddCircleFilled({r.x + r.width * t, cy}, r.height * 0.5f, ToU32(TintColor(Color::White(), tint)), 24);
}

}  // namespace vantage
