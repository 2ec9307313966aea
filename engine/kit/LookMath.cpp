/*
 * Pure angle arithmetic behind the look controller: it puts limits in order, keeps angles within
 * them, and converts between directions, angles and rotations. A horizontal span of 360 degrees or
 * more switches from clamping to wrapping.
 */
#include "engine/kit/LookMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantage::look {

ViewSetup Normalised(const ViewSetup& in) {
    ViewSetup s = in;
    // Order matters: the pairs are sorted before they serve as clamp bounds, and the starting
    // angles are fitted last, against the final limits.
    if (s.minHorizontal > s.maxHorizontal) std::swap(s.minHorizontal, s.maxHorizontal);
    if (s.minVertical > s.maxVertical) std::swap(s.minVertical, s.maxVertical);
    s.minVertical = math::Clamp(s.minVertical, -kVerticalLimit, kVerticalLimit);
    s.maxVertical = math::Clamp(s.maxVertical, -kVerticalLimit, kVerticalLimit);
    s.startHorizontal = ClampHorizontal(s.startHorizontal, s.minHorizontal, s.maxHorizontal);
    s.startVertical = ClampVertical(s.startVertical, s.minVertical, s.maxVertical);
    return s;
}

bool TurnsFreely(float minHorizontal, float maxHorizontal) {
    return maxHorizontal - minHorizontal >= 360;
}

float ClampHorizontal(float angle, float min, float max) {
    if (TurnsFreely(min, max)) return math::WrapAngle(angle);
    return math::Clamp(angle, min, max);
}

float ClampVertical(float angle, float min, float max) {
    return math::Clamp(math::Clamp(angle, min, max), -kVerticalLimit, kVerticalLimit);
}

std::optional<float> FitHorizontal(float angle, float min, float max, float tolerance) {
    if (TurnsFreely(min, max)) return math::WrapAngle(angle);
    // Try the equivalents a whole turn away that could land in the range.
    const float base = angle - 360.0f * std::floor((angle - min) / 360.0f);
    for (float candidate : {base - 360.0f, base, base + 360.0f}) {
        if (candidate >= min - tolerance && candidate <= max + tolerance)
            return math::Clamp(candidate, min, max);
    }
    return std::nullopt;
}

Vec2 AnglesOf(const Vec3& d) {
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float horizontal = glm::degrees(std::atan2(d.x, d.z));
    // `flat` is never negative, so the result stays within -90..90.
    const float vertical = glm::degrees(std::atan2(d.y, flat));
    return {horizontal, vertical};
}

Quat YawRotation(float horizontal) { return math::Euler(0, horizontal, 0); }

// A positive X Euler angle pitches forward down; looking up is the other way.
Quat PitchRotation(float vertical) { return math::Euler(-vertical, 0, 0); }

}  // namespace vantage::look
