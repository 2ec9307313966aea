/*
 * Places the middle joint with the law of cosines, turns the upper joint to bring it there, then
 * turns the lower joint to bring the end onto the line to the target. The lower turn works from
 * positions read again after the upper one, so the two cannot be swapped.
 */
#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace vantage::ik {

namespace {
Quat Weighted(const Quat& delta, float weight) { return math::Slerp(math::Identity(), delta, weight); }

Vec3 AnyPerpendicular(const Vec3& v) {
    const Vec3 other = std::abs(v.y) < 0.9f ? math::kUp : math::kRight;
    return glm::normalize(glm::cross(v, other));
}
}  // namespace

void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vec3& target, const Vec3& bendHint,
                  float weight, bool keepEndRotation) {
    weight = math::Clamp01(weight);
    if (weight <= 0) return;
    const Vec3 a = upper.Position(), b = lower.Position(), c = end.Position();
    const float l1 = glm::length(b - a), l2 = glm::length(c - b);
    const Vec3 toTarget = target - a;
    if (l1 < 1e-5f || l2 < 1e-5f || glm::length(toTarget) < 1e-5f) return;
    const Quat endRotation = end.Rotation();

    const Vec3 dir = glm::normalize(toTarget);
    // Kept just inside what the bones can span, so a triangle exists: bones of 3 and 2 allow about
    // 1 to 5, and a target 9 away is only reached towards.
    const float reach = std::clamp(glm::length(toTarget), std::abs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
    // The side the middle joint goes to: the hint, else where it is now.
    Vec3 bend = glm::length(bendHint) > 1e-6f ? bendHint : b - (a + (c - a) * 0.5f);
    // Only the part of the hint across the target line can bend the chain; a hint along that line
    // leaves nothing.
    bend -= dir * glm::dot(bend, dir);
    bend = glm::length(bend) > 1e-6f ? glm::normalize(bend) : AnyPerpendicular(dir);

    const float cosA = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
    const Vec3 middle = a + l1 * (cosA * dir + std::sqrt(1 - cosA * cosA) * bend);
    upper.SetRotation(Weighted(math::FromToRotation(b - a, middle - a), weight) * upper.Rotation());

    const Vec3 b2 = lower.Position(), c2 = end.Position();
    lower.SetRotation(Weighted(math::FromToRotation(c2 - b2, a + dir * reach - b2), weight) * lower.Rotation());
    if (keepEndRotation) end.SetRotation(math::Slerp(end.Rotation(), endRotation, weight));
}

}  // namespace vantage::ik
