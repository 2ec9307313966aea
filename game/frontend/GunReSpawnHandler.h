#pragma once
// Weapons lying in a mission for the player to pick up: one pickup of every listed weapon at its
// spawn point when the scene starts, and a new one back at the same point 5 seconds of scaled
// time after each pick. Taking a pickup is the kit's; the kit says so on the hub's onGunPicked.
#include <vector>

#include "engine/core/Component.h"
#include "game/frontend/WeaponSpawnInfo.h"

class GunReSpawnHandler : public vantage::Component {
public:
    static constexpr float kRespawnSeconds = 5.0f;

    std::vector<WeaponSpawnInfo> Weapons;

    /// Creates one pickup of weapon number `Weapon_id` (from 1) at its spawn point.
    void SpwanGun(int Weapon_id);
    /// onGunPicked: brings weapon `id` back after the delay.
    void GunPicked(int id);
    /// Waits kRespawnSeconds of scaled time, then creates the pickup.
    vantage::Routine SpwanGunWithDelay(int weapon_Id);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Listed(int weaponNumber) const { return weaponNumber >= 1 && weaponNumber <= int(Weapons.size()); }
};
