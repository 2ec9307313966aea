/*
 * Turns a touch into a pickup: OnTriggerEnter finds the player on the touching object or above it,
 * and TryPick checks the inventory's verdict, tells the game's hook, adds the weapon and destroys
 * its own object.
 */
#include "engine/kit/WeaponPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/physics/Collider.h"

namespace vantage {

PickupVerdict WeaponPickup::VerdictFor(const FirstPersonPlayer& player) const {
    const WeaponInventory* inventory = player.Inventory();
    return inventory ? inventory->CanTake(weaponNumber) : PickupVerdict::Unknown;
}

bool WeaponPickup::TryPick(FirstPersonPlayer& player) {
    WeaponInventory* inventory = player.Inventory();
    // Two of the player's colliders may touch it in one frame; the first one takes it.
    if (taken_ || !inventory || player.IsDead()) return false;
    // A touch may come before the inventory's Start; without slots the verdict would be Unknown.
    inventory->Prepare();
    const PickupVerdict verdict = inventory->CanTake(weaponNumber);
    if (verdict != PickupVerdict::NewWeapon && verdict != PickupVerdict::Ammunition) return false;
    // Set before the hook runs, so that a nested TryPick is refused.
    taken_ = true;
    if (auto& picked = KitHooks::Get().weaponPicked) picked(weaponNumber);
    inventory->Take(weaponNumber, ammunition);
    Runtime::Get().GetWorld().Destroy(&gameObject());
    return true;
}

void WeaponPickup::OnTriggerEnter(Collider& other) {
    if (FirstPersonPlayer* player = other.gameObject().GetComponentInParent<FirstPersonPlayer>())
        TryPick(*player);
}

}  // namespace vantage
