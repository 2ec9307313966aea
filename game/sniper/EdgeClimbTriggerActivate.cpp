/*
 * Enables the linked box collider on contact; nothing here disables it again.
 */
#include "game/sniper/EdgeClimbTriggerActivate.h"

#include "engine/core/GameObject.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(vantage::Collider&) {
    if (vantage::BoxCollider* trigger = triggerToActivate.Get()) trigger->SetEnabled(true);
}
