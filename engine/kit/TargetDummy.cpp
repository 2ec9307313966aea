#include "engine/kit/TargetDummy.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/anim/TweenPath.h"
#include "engine/core/GameObject.h"

namespace vantage {

void TargetDummy::Start() {
    if (auto* animator = GetComponent<Animator>(); animator && !walkTrigger.empty())
        animator->SetTrigger(walkTrigger);
}

void TargetDummy::OnShot(const ShotHit&) {
    ++hits;
    if (down) return;
    down = true;
    if (auto* path = GetComponent<TweenPath>()) path->Pause();
    // Ragdoll first: the bodies turn dynamic, so the kit's push that follows moves the part.
    if (auto* ragdoll = GetComponent<RagdollSwitch>()) ragdoll->EnableRagdoll();
}

}  // namespace vantage
