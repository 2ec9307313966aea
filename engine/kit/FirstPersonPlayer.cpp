/*
 * Keeps the record of the last hit along with the health, and finds the rig's parts by searching
 * the hierarchy on each call instead of storing pointers, so a part that is added or removed needs
 * no bookkeeping here.
 */
#include "engine/kit/FirstPersonPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/kit/InputController.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/render/Camera.h"

namespace vantage {

void FirstPersonPlayer::Start() {
    // A scene reloaded from a paused or slowed game starts at normal speed.
    Time::SetTimeScale(1);
}

void FirstPersonPlayer::ApplyDamage(float damage, GameObject* attacker, bool melee) {
    if (!(damage > 0)) return;  // also refuses NaN
    lastAttacker_ = ObjectHandle(attacker);
    // Without an attacker the position noted earlier stays, so a caller that knows just the place
    // can call NoteHitFrom first.
    if (attacker) NoteHitFrom(attacker->transform().Position());
    lastHitMelee_ = melee;
    // Stops at zero: a hit of 50 on 30 points leaves 0, which IsDead counts as dead.
    hitPoints = std::max(0.0f, hitPoints - damage);
}

Camera* FirstPersonPlayer::ViewCamera() const { return GetComponentInChildren<Camera>(true); }
LookController* FirstPersonPlayer::Look() const { return GetComponentInChildren<LookController>(true); }
InputController* FirstPersonPlayer::InputControl() const { return GetComponentInChildren<InputController>(true); }
WeaponInventory* FirstPersonPlayer::Inventory() const { return GetComponentInChildren<WeaponInventory>(true); }
WeaponController* FirstPersonPlayer::Weapon() const { return GetComponentInChildren<WeaponController>(true); }

GameObject& FirstPersonPlayer::Rig() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject() : gameObject();
}

}  // namespace vantage
