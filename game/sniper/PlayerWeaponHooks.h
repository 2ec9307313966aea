#pragma once
// The game's side of the first-person kit's hooks: who a shot hurts (by the collision layer of
// the hit collider), the weapon and view each mode starts with, the tutorial's reaction to the
// fire and zoom controls, the shot effects hidden while the rig is hidden by the cinematic, and
// the gun-picked event. The app installs them once at start-up.
#include "engine/kit/KitHooks.h"

/// Collision layers of the game's characters and targets.
namespace shot_layers {
constexpr int kEnemyBodyPart = 9;
constexpr int kRangeTarget = 12;
constexpr int kKitCharacter = 13;
constexpr int kCivilianBodyPart = 16;
constexpr int kZombieBodyPart = 17;
constexpr int kSanta = 22;
}  // namespace shot_layers

/// Fills every hook of vantage::KitHooks::Get().
void InstallPlayerWeaponHooks();

// The rules behind the hooks, one per hook.
namespace weapon_hooks {

/// True when the game handled the hit (layers 9, 12, 16, 17, 22); false leaves it to the kit.
bool DispatchHit(const vantage::ShotHit& hit);
void PlayerFired();
/// Zombie mode: 1; the daily mission: its weapon; otherwise the stored "selected_Weapon".
int FirstWeapon();
/// The level's limits and starting view for a look controller marked for the city or the daily
/// mission; none otherwise (the kit keeps its own).
std::optional<vantage::ViewSetup> ViewSetupFor(vantage::LookController& look);
void FireControlHeld();
void ZoomControlHeld();
bool ShotEffectAllowed(vantage::ShotEffect effect);
void WeaponPicked(int weaponNumber);
void HitboxEnabled(vantage::BodyPartHitbox& hitbox);

}  // namespace weapon_hooks
