#pragma once
// Turns a chain of bones (the spine and the arms) so that a held weapon points at a target: each
// solve rotates every bone, from the first to the last, by its share of the turn that brings the
// aim transform's axis onto the target. Runs after the animation each frame (the animation system
// calls Solve), so it bends the animated pose; disabled it leaves the pose alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class AimIK : public Component {
public:
    /// The chain, from the root (lower spine) to the tip (the hand).
    std::vector<ObjectHandle> bones;
    /// Share of the turn each bone takes, 0..1 (missing entries count 1).
    std::vector<float> boneWeights;
    /// The object that must point at the target (the weapon or its muzzle).
    ObjectHandle aimTransform;
    /// The axis of aimTransform that points, in its local space.
    Vec3 axis{0, 0, 1};
    /// What to aim at; when empty, targetPosition (world) is used.
    ObjectHandle target;
    Vec3 targetPosition{0};
    /// 0..1: how much of the turn is applied.
    float weight = 1;
    int iterations = 3;
    /// The largest turn away from the animated aim, degrees (0: no limit).
    float maxAngle = 120;

    /// World position aimed at now.
    Vec3 TargetPoint() const;
    /// World direction the aim axis points in now.
    Vec3 AimDirection() const;
    void Solve();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantage
