#pragma once
// Points an aim solver at a target object: while enabled it moves the solver's aim point to the
// target (plus an offset) and fades the solver's weight in; the game switches it on to aim and
// off to stop. Without a target it leaves the solver as it is.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class AimIK;

class AimController : public Component {
public:
    /// What to aim at (the player, for enemies).
    ObjectHandle target;
    /// Added to the target's position, world axes (aim at the chest rather than the feet).
    Vec3 targetOffset{0};
    /// Solver weight while aiming, 0..1.
    float weight = 1;
    /// Weight change per second as aiming starts (0: at once).
    float weightSpeed = 5;
    /// How fast the aim point catches up with the target, per second (0: at once).
    float followSpeed = 0;
    /// The solver to drive; empty: the one on this object.
    Ref<AimIK> ik;

    AimIK* Solver() const;
    /// Moves the solver's aim point and weight; `dt` seconds of scaled time.
    void UpdateAim(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool fresh_ = true;  // the first update after enabling starts at the target
};

}  // namespace vantage
