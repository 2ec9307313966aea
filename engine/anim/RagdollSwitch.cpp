/*
 * Hands a character's bones over between animation and physics. Going limp first disables the
 * components that pose the bones and remembers them, then makes the bodies dynamic. Going back
 * makes the bodies kinematic before those components are enabled again, so the two sides never
 * drive the bones together.
 */
#include "engine/anim/RagdollSwitch.h"

#include "engine/anim/AimController.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace vantage {

namespace {
void SetBodies(const RagdollSwitch& rig, bool ragdoll) {
    for (Rigidbody* body : rig.Bodies()) {
        body->SetKinematic(!ragdoll);
        // A sleeping body would otherwise hang in place until something touched it.
        if (ragdoll) body->WakeUp();
    }
}
}  // namespace

void RagdollSwitch::Awake() {
    if (heldWeaponLayer >= 0) Physics::SetIgnoreLayerCollision(heldWeaponLayer, gameObject().Layer());
    // Only the bodies: whether the animator runs at start is the scene's choice.
    if (startAsRagdoll)
        SetRagdoll(true);
    else
        SetBodies(*this, false);
}

std::vector<Rigidbody*> RagdollSwitch::Bodies() const { return gameObject().GetComponentsInChildren<Rigidbody>(true); }

void RagdollSwitch::SetRagdoll(bool ragdoll) {
    // A repeated call must not rebuild the list: the drivers are already off, so it would come out
    // empty and nothing would be switched back on.
    if (ragdoll && !ragdoll_) {
        // Everything that poses the bones stops first, so nothing moves them once physics has them.
        Animator* anim = animator.Get();
        std::vector<Component*> drivers = {anim ? anim : GetComponent<Animator>(), GetComponent<AimController>(),
                                           GetComponent<AimIK>(), GetComponent<FullBodyIK>()};
        stopped_.clear();
        for (Component* c : drivers)
            if (c && c->Enabled()) {
                c->SetEnabled(false);
                // Only components that were running are remembered, so one disabled earlier stays
                // off afterwards.
                stopped_.emplace_back(c);
            }
    }
    const bool wasRagdoll = ragdoll_;
    ragdoll_ = ragdoll;
    SetBodies(*this, ragdoll);
    if (!ragdoll && wasRagdoll) {
        for (const Ref<Component>& c : stopped_)
            if (Component* comp = c.Get()) comp->SetEnabled(true);
        stopped_.clear();
    }
}

}  // namespace vantage
