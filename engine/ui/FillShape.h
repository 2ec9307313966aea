#pragma once
// The part of an image rectangle that a fill amount shows, as pure geometry (pixels, y down).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace vantage {

/// Horizontal and vertical fills: the shown sub-rectangle.
ScreenRect LinearFillRect(const ScreenRect& r, FillMethod method, int origin, float amount);

/// Radial fill: a polygon fanned around its first point (the centre): centre, then points on the
/// border from the start direction round by amount × 360°. Empty for an amount of 0.
std::vector<Vec2> RadialFillFan(const ScreenRect& r, int origin, bool clockwise, float amount);

}  // namespace vantage
