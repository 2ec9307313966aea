#pragma once
// Keeps a humanoid's hands and feet where they should be after the animation (and after aiming
// has bent the spine): each limb with a target object reaches for it, and with `pinFeet` the feet
// stay where they stood when the solver was switched on. Limbs are found by the usual humanoid
// bone names (LeftUpLeg, LeftLeg, LeftFoot, LeftArm, LeftForeArm, LeftHand and the right side).
// A target whose object is hidden is let go (a put-away weapon's grip). The game switches the
// solver off when the character falls.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class FullBodyIK : public Component {
public:
    /// 0..1: how far the limbs go to their targets.
    float weight = 1;
    ObjectHandle leftFootTarget, rightFootTarget, leftHandTarget, rightHandTarget;
    /// Feet without a target stay where they were when the solver was enabled.
    bool pinFeet = false;

    enum Limb { LeftFoot, RightFoot, LeftHand, RightHand, LimbCount };
    /// False when the limb's three bones are not all there.
    bool HasLimb(Limb limb) const;
    void Solve();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Chain {
        ObjectHandle upper, lower, end;
    };
    std::array<Chain, LimbCount> chains_;
    std::array<Vec3, 2> pinned_{};
    bool pinsTaken_ = false;
};

}  // namespace vantage
