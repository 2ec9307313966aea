/*
 * Puts a pickup for each listed weapon into the scene at start and brings a picked one back after
 * kRespawnSeconds. Start and the delayed routine both go through SpwanGun, where weapon n is entry
 * n - 1 of the list.
 */
#include "game/frontend/GunReSpawnHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/shared/EventHandler.h"

using namespace vantage;

void GunReSpawnHandler::Start() {
    for (int w = 1; w <= int(Weapons.size()); ++w) SpwanGun(w);
}

// Subscribing and unsubscribing are paired with the same object and method, so a disabled handler
// no longer hears of picked guns.
void GunReSpawnHandler::OnEnable() { EventHandler::onGunPicked.Subscribe(this, &GunReSpawnHandler::GunPicked); }
void GunReSpawnHandler::OnDisable() { EventHandler::onGunPicked.Unsubscribe(this, &GunReSpawnHandler::GunPicked); }

void GunReSpawnHandler::SpwanGun(int Weapon_id) {
    if (!Listed(Weapon_id)) return;
    const WeaponSpawnInfo& entry = Weapons[size_t(Weapon_id - 1)];
    const GameObject* point = entry.spawanPostion.Get();
    if (!point) {
        Log::Warningf("weapon {} has no spawn point: no pickup", Weapon_id);
        return;
    }
    const Transform& at = point->transform();
    // A template that yields no object is passed over, so the remaining weapons still get their
    // pickups.
    if (GameObject* pickup = Templates::Instantiate(entry.gun_Prefab, at.Position(), at.Rotation()))
        pickup->SetActive(true);
}

void GunReSpawnHandler::GunPicked(int id) {
    // A pickup this handler does not list (another scene's, or a bad number) is not its to bring
    // back; reading past the list would be.
    if (!Listed(id)) {
        Log::Warningf("picked weapon {} is not one of the {} this scene brings back", id, Weapons.size());
        return;
    }
    StartRoutine(SpwanGunWithDelay(id));
}

Routine GunReSpawnHandler::SpwanGunWithDelay(int weapon_Id) {
    // SpwanGun tests the number again after the wait, so a list that became shorter meanwhile is
    // not read past its end.
    co_await WaitSeconds{kRespawnSeconds};
    SpwanGun(weapon_Id);
}
