/*
 * Works out a child's rectangle from its anchors, pivot, offset and size.
 */
#include "engine/ui/UiRect.h"

namespace vantage {

LayoutRect PlaceInParent(const LayoutRect& parent, const Vec2& anchorMin, const Vec2& anchorMax,
                         const Vec2& pivot, const Vec2& anchoredPosition, const Vec2& sizeDelta) {
    const Vec2 lo = parent.min + anchorMin * parent.size;
    const Vec2 hi = parent.min + anchorMax * parent.size;
    LayoutRect r;
    r.size = (hi - lo) + sizeDelta;
    // In a parent 200 wide from 0, anchors and pivot 0.5 with sizeDelta 100 put the pivot at 100,
    // the left edge at 50.
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    r.min = pivotAt - pivot * r.size;
    return r;
}

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace vantage
