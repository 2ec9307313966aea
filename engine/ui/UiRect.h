#pragma once
// Layout of a widget inside its parent's rectangle, in reference pixels of its canvas.
//
// Like the usual anchor layout: (0,0) is the parent's lower-left corner and (1,1) its upper-right
// corner, y grows upwards. The anchors pick a point or a stretch of the parent; `sizeDelta` is
// what the rectangle adds to the anchors' span; `anchoredPosition` moves the pivot away from the
// anchor point (the anchors' span interpolated at the pivot). The object's local scale scales the
// rectangle and everything under it about the pivot; rotation is ignored.
// An object under a canvas without a UiRect fills its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

/// A rectangle on screen in pixels: origin at the top-left corner, y grows downwards.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

/// A rectangle in a parent's local layout space (y up).
struct LayoutRect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};
};

/// The rectangle a child with these values takes inside `parent` (before its scale).
LayoutRect PlaceInParent(const LayoutRect& parent, const Vec2& anchorMin, const Vec2& anchorMax,
                         const Vec2& pivot, const Vec2& anchoredPosition, const Vec2& sizeDelta);

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    /// Stretches over the whole parent (anchors 0..1, no size or offset).
    void Stretch();
    /// Where the last layout put it (pixels); empty before the first layout.
    const ScreenRect& ScreenRectangle() const { return screen_; }

private:
    friend class UiLayout;
    ScreenRect screen_;
};

}  // namespace vantage
