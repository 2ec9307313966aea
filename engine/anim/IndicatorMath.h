#pragma once
// Where a HUD arrow goes for a point in the world: on screen, the point's own pixel; off screen
// (or behind the camera), on the screen's edge, inset by a margin (one for the left and right
// edges, one for the top and bottom), in the direction of the point.
// Pixels from the bottom-left corner, y up; angles in degrees anticlockwise from +x (0 points
// right, 90 up).
#include "engine/core/Math.h"

namespace vantage {

struct IndicatorPlacement {
    bool onScreen = false;
    Vec2 position{0};
    float angle = 0;
};

IndicatorPlacement PlaceIndicator(const Mat4& viewProjection, const Vec3& world, const Vec2& screenSize,
                                  const Vec2& margin);

}  // namespace vantage
