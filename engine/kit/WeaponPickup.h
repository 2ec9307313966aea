#pragma once
// A weapon lying on the ground. The player takes it by touching its trigger volume when the
// weapon is new to the player or the player is short of its ammunition; the game hears of it
// (KitHooks::weaponPicked, with the weapon number) before the weapon or the ammunition is added,
// and then the pickup is gone.
#include "engine/core/Component.h"
#include "engine/kit/WeaponInventory.h"

namespace vantage {

class FirstPersonPlayer;

class WeaponPickup : public Component {
public:
    /// The weapon number (1-based, as in weapons.json).
    int weaponNumber = 1;
    /// Reserve rounds it gives a player who already carries the weapon; 0 fills the reserve.
    int ammunition = 0;

    /// What taking it would do for this player.
    PickupVerdict VerdictFor(const FirstPersonPlayer& player) const;
    /// Takes it if it can be taken; false (and it stays) when not.
    bool TryPick(FirstPersonPlayer& player);
    bool Taken() const { return taken_; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;
};

}  // namespace vantage
