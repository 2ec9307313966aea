/*
 * Enabled controllers sit in a shared list; UpdateAim eases a solver's aim point and weight toward
 * this component's settings and leaves the bone turning to the solver.
 */
#include "engine/anim/AimController.h"

#include <cmath>

#include "engine/anim/AimIK.h"
#include "engine/core/GameObject.h"
#include "engine/render/EnabledList.h"

namespace vantage {

void AimController::OnEnable() {
    EnabledList<AimController>::Add(this);
    fresh_ = true;
    if (AimIK* s = Solver(); s && weightSpeed > 0) s->weight = 0;
}

void AimController::OnDisable() { EnabledList<AimController>::Remove(this); }

AimIK* AimController::Solver() const {
    if (AimIK* s = ik.Get()) return s;
    return GetComponent<AimIK>();
}

void AimController::UpdateAim(float dt) {
    AimIK* s = Solver();
    GameObject* t = target.Get();
    if (!s || !t) return;
    const Vec3 goal = t->transform().Position() + targetOffset;
    if (fresh_ || followSpeed <= 0) {
        s->targetPosition = goal;
    } else {
        // The exponential keeps the catch-up independent of frame rate: followSpeed 5 with dt 0.1
        // covers 1 - e^-0.5, about 39% of the gap.
        s->targetPosition = math::Lerp(s->targetPosition, goal, 1.0f - std::exp(-followSpeed * dt));
    }
    fresh_ = false;
    // AimIK::TargetPoint prefers a live target object over targetPosition, so it must be empty
    // here for the point set above to count.
    s->target = ObjectHandle();
    s->weight = weightSpeed > 0 ? math::MoveTowards(s->weight, weight, weightSpeed * dt) : weight;
}

}  // namespace vantage
