#pragma once
// The part of an image rectangle that a fill amount shows, and a rectangle turned about its
// centre, as pure geometry (pixels, y down).
#include <array>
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

/// The corners of `r` (top left, top right, bottom right, bottom left as drawn before the turn)
/// turned about its centre by `degrees` anticlockwise as seen on the screen.
std::array<Vec2, 4> TurnedCorners(const ScreenRect& r, float degrees);

/// How far a rotation turns a widget about the axis out of the screen, in degrees anticlockwise
/// as seen on the screen (a widget's local Z rotation; the UI's y grows upwards in the world).
float ScreenTurnDegrees(const Quat& rotation);

}  // namespace vantage
