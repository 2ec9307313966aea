/*
 * Bends a bone chain toward a point by repeated partial turns. Solve measures how far the aim axis
 * is off, gives one bone its share of that turn, and measures again for the next bone, because
 * turning a bone also moves the aim object that hangs from it.
 */
#include "engine/anim/AimIK.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/EnabledList.h"

namespace vantage {

void AimIK::OnEnable() { EnabledList<AimIK>::Add(this); }
void AimIK::OnDisable() { EnabledList<AimIK>::Remove(this); }

Vec3 AimIK::TargetPoint() const {
    if (GameObject* t = target.Get()) return t->transform().Position();
    return targetPosition;
}

Vec3 AimIK::AimDirection() const {
    GameObject* aim = aimTransform.Get();
    if (!aim) return Vec3(0);
    return math::SafeNormalize(aim->transform().Rotation() * axis);
}

void AimIK::Solve() {
    GameObject* aim = aimTransform.Get();
    const float w = math::Clamp01(weight);
    if (!aim || w <= 0 || bones.empty()) return;
    const Vec3 point = TargetPoint();

    // Past maxAngle the aim stops at a direction part-way to the target; within it the aim
    // follows the point itself (the muzzle moves as the chain turns).
    const Vec3 start = AimDirection();
    const Vec3 toPoint = point - aim->transform().Position();
    bool limited = false;
    Vec3 goalDirection = math::SafeNormalize(toPoint);
    if (maxAngle > 0) {
        const float angle = math::Angle(start, toPoint);
        if (angle > maxAngle) {
            // With the target 160 degrees away and maxAngle 120, the slerp takes 120/160 of the
            // turn, so the goal lies 120 degrees from the starting aim.
            goalDirection = math::Slerp(math::Identity(), math::FromToRotation(start, toPoint), maxAngle / angle) * start;
            limited = true;
        }
    }
    for (int iteration = 0; iteration < std::max(iterations, 1); ++iteration) {
        for (size_t i = 0; i < bones.size(); ++i) {
            GameObject* bone = bones[i].Get();
            if (!bone) continue;
            const float share = i < boneWeights.size() ? math::Clamp01(boneWeights[i]) : 1.0f;
            const Vec3 toward = limited ? goalDirection : point - aim->transform().Position();
            // A target on top of the aim object gives no direction; the solve ends and keeps the
            // turns made so far.
            if (glm::length(toward) < 1e-4f) return;
            const Quat turn = math::FromToRotation(AimDirection(), toward);
            // The turn is in world space, so it multiplies from the left. A share of 0.5 at weight
            // 0.5 applies a quarter of it.
            bone->transform().SetRotation(math::Slerp(math::Identity(), turn, share * w) * bone->transform().Rotation());
        }
    }
}

}  // namespace vantage
