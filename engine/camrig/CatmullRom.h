#pragma once
// Centripetal Catmull-Rom curves through control points: unlike the uniform kind they neither
// overshoot nor loop where the points are unevenly spaced. An open curve has one segment per pair
// of neighbouring points and mirrors its end points for a tangent there; a looped one also joins
// the last point to the first. Parameters run from 0 to SegmentCount(), one unit per segment.
#include <vector>

#include "engine/core/Math.h"

namespace vantage::spline {

int SegmentCount(size_t pointCount, bool looped);
/// Position on the curve at parameter t (clamped to the curve).
Vec3 Position(const std::vector<Vec3>& points, bool looped, float t);
/// Derivative with respect to t (not normalised); zero for fewer than two points.
Vec3 Derivative(const std::vector<Vec3>& points, bool looped, float t);

}  // namespace vantage::spline
