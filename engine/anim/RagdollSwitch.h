#pragma once
// Switches a character between animation and a physics ragdoll. While animated, every rigid
// body under the character is kinematic and follows its animated bone; switched to ragdoll they
// all turn dynamic (held weapons included, so they can be dropped), the character joints hold
// the limbs together, and neither the animator nor the aim and full-body solvers on the
// character drive the bones any more (they are switched off, and back on when the body is
// handed back to the animation). A push on one body part (Rigidbody::AddForce) moves the body.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class Animator;
class Rigidbody;

class RagdollSwitch : public Component {
public:
    /// The animator to stop; empty: the one on this object, if any.
    Ref<Animator> animator;
    /// Begin as a ragdoll (a body placed in the scene already fallen).
    bool startAsRagdoll = false;
    /// The layer of held weapons: it never collides with the character's own layer, so a gun
    /// in the hands of a falling body does not knock its limbs apart. -1: no such layer.
    int heldWeaponLayer = 2;

    /// Physics takes over (true) or hands the body back to the animation (false).
    void SetRagdoll(bool ragdoll);
    void EnableRagdoll() { SetRagdoll(true); }
    void DisableRagdoll() { SetRagdoll(false); }
    bool IsRagdoll() const { return ragdoll_; }

    /// The rigid bodies under the character now (inactive ones too).
    std::vector<Rigidbody*> Bodies() const;

    void Awake() override;

private:
    bool ragdoll_ = false;
    std::vector<Ref<Component>> stopped_;  // what switching to ragdoll switched off
};

}  // namespace vantage
