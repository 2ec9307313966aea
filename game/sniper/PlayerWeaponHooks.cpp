/*
 * Connects the first-person kit's callbacks to the game's modes. InstallPlayerWeaponHooks stores
 * the functions in KitHooks, and the kit calls them from then on. A shot enters DispatchHit, which
 * picks a handler by layer; the handler finds the victim through the hit box and passes the hit
 * on. The other rules look up the mission or mode controllers at the moment of the call, so they
 * follow whichever scene is loaded and need a fallback when no controller is there.
 */
#include "game/sniper/PlayerWeaponHooks.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/LookController.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/sniper/CivilianHandler.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/GameManager.h"
#include "game/shared/MissionPrefs.h"
#include "game/shared/ModeRegistry.h"
#include "game/sniper/SantaHandler.h"

using namespace vantage;

namespace weapon_hooks {
namespace {

Transform* ColliderTransform(const ShotHit& hit) { return hit.gameObject ? &hit.gameObject->transform() : nullptr; }

void HitEnemy(const ShotHit& hit) {
    BodyPartHitbox* box = hit.hitbox;
    EnemyBehaviour* enemy = box ? BodyPartHitbox::Owner<EnemyBehaviour>(box->enemy) : nullptr;
    if (!enemy) return;
    // A head counts once: the flag stays cleared for the rest of the scene.
    if (box->isHead) {
        // The count rises before the enemy takes the hit, so anything the hit sets off, such as a
        // victory, already sees this headshot.
        if (GameManager* mission = GameManager::instance) mission->headShotCounter++;
        box->isHead = false;
    }
    enemy->GetRagdollInfo(hit.damage, ColliderTransform(hit), hit.point, hit.rigidbody, hit.direction);
}

void HitRangeTarget(const ShotHit& hit) {
    // The hook is optional and may be empty; the targetHit event is raised either way.
    if (auto& target = ModeShotHooks::Get().rangeTargetHit; target && hit.gameObject) target(*hit.gameObject);
    EventHandler::targetHit.Raise();
}

void HitCivilian(const ShotHit& hit) {
    if (CivilianHandler* civil = hit.hitbox ? BodyPartHitbox::Owner<CivilianHandler>(hit.hitbox->civil) : nullptr)
        civil->GetRagdollInfo(hit.rigidbody, ColliderTransform(hit), hit.direction, hit.point);
}

void HitZombie(const ShotHit& hit) {
    GameObject* zombie = hit.hitbox ? hit.hitbox->zombie.Get() : nullptr;
    if (auto& take = ModeShotHooks::Get().zombieHit; take && zombie) take(*zombie, hit);
}

void HitSanta(const ShotHit& hit) {
    if (SantaHandler* santa = hit.hitbox ? BodyPartHitbox::Owner<SantaHandler>(hit.hitbox->santa) : nullptr)
        santa->DoHit(hit.damage, ColliderTransform(hit), hit.point, hit.rigidbody, hit.direction);
}

/// The player of each mode controller the scene has, mission first.
std::vector<FirstPersonPlayer*> PlayersOf(std::initializer_list<ModeKind> others, bool withMission) {
    std::vector<FirstPersonPlayer*> players;
    // A controller without a player adds a null entry, which the rig tests below must accept.
    auto add = [&](bool exists, FirstPersonPlayer* p) {
        if (exists) players.push_back(p);
    };
    if (withMission) add(GameManager::instance != nullptr, GameManager::instance ? GameManager::instance->_player.Get() : nullptr);
    for (ModeKind kind : others) {
        ModeController* c = ModeRegistry::Find(kind);
        add(c != nullptr, c ? c->ModePlayer() : nullptr);
    }
    return players;
}

bool RigShown(const FirstPersonPlayer* p) { return p && p->Rig().ActiveInHierarchy(); }
// Not the opposite of RigShown: a null player counts as neither shown nor hidden.
bool RigHidden(const FirstPersonPlayer* p) { return p && !p->Rig().ActiveInHierarchy(); }

bool AnyRigShown(const std::vector<FirstPersonPlayer*>& players) {
    for (FirstPersonPlayer* p : players)
        if (RigShown(p)) return true;
    return false;
}

}  // namespace

// The layer alone decides who handles the hit. A box on a game layer still returns true when its
// owner is missing, so the kit does nothing further with it.
bool DispatchHit(const ShotHit& hit) {
    if (!hit.gameObject) return false;
    switch (hit.gameObject->Layer()) {
        case shot_layers::kEnemyBodyPart: HitEnemy(hit); return true;
        case shot_layers::kRangeTarget: HitRangeTarget(hit); return true;
        case shot_layers::kCivilianBodyPart: HitCivilian(hit); return true;
        case shot_layers::kZombieBodyPart: HitZombie(hit); return true;
        case shot_layers::kSanta: HitSanta(hit); return true;
        default: return false;  // the kit's own characters, props and surfaces
    }
}

void PlayerFired() { EventHandler::SendPlayerFireEvent(); }

// A zombie controller wins over a daily one, and the stored choice counts only when neither is
// present.
int FirstWeapon() {
    if (ModeRegistry::Find(ModeKind::Zombie)) return 1;
    if (ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission)) return daily->StartingWeapon();
    return mission_prefs::GetInt(CustomPrefs::selected_Weapon);
}

std::optional<ViewSetup> ViewSetupFor(LookController& look) {
    // The level is written to the controller even when no view setup is returned.
    look.level = mission_prefs::GetInt(CustomPrefs::active_Level);
    if (look.isCityMode) {
        GameManager* mission = GameManager::instance;
        if (!mission || mission->level_Data.empty()) return std::nullopt;
        // The index must lie inside level_Data, which is why an empty list returns before this
        // point.
        const LevelDataManager& data = mission->level_Data[size_t(mission->LevelIndexToPlay())];
        ViewSetup s;
        s.minHorizontal = data.x_Angle_min;
        s.maxHorizontal = data.x_Angle_max;
        s.minVertical = data.y_Angle_min;
        s.maxVertical = data.y_Angle_max;
        s.startHorizontal = data.view_angle_X;
        s.startVertical = data.view_angle_Y;
        return s;
    }
    if (look.isDailyMission)
        if (ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission)) return daily->ModeViewSetup();
    return std::nullopt;
}

// Held controls reach the tutorial until isTutorial becomes 1, which the first mission win sets.
void FireControlHeld() {
    if (mission_prefs::GetInt(CustomPrefs::isTutorial) == 1) return;
    if (GameManager* mission = GameManager::instance) mission->OnClickTutorialFire();
}

void ZoomControlHeld() {
    if (mission_prefs::GetInt(CustomPrefs::isTutorial) == 1) return;
    if (GameManager* mission = GameManager::instance) mission->OnClickTutorialZoom();
}

// Flash, tracer and shells need at least one visible rig, while sound is stopped by any hidden
// one. With no controller in the scene the player list is empty, so the flash is refused but the
// sound plays.
bool ShotEffectAllowed(ShotEffect effect) {
    using enum ModeKind;
    switch (effect) {
        case ShotEffect::MuzzleFlash:
        case ShotEffect::Tracer: return AnyRigShown(PlayersOf({Zombie}, true));
        case ShotEffect::ShellEjection: return AnyRigShown(PlayersOf({Zombie, ShootingRange}, true));
        case ShotEffect::Sound:
            for (FirstPersonPlayer* p : PlayersOf({Zombie, DailyMission}, true))
                if (RigHidden(p)) return false;
            return true;
    }
    return true;
}

void WeaponPicked(int weaponNumber) { EventHandler::onGunPicked.Raise(weaponNumber); }

// Fills in the zombie that owns the box, which HitZombie later needs to pass on a hit. Without a
// finder, or when it finds nothing, the box keeps the owner it had.
void HitboxEnabled(BodyPartHitbox& hitbox) {
    if (hitbox.gameObject().Layer() != shot_layers::kZombieBodyPart) return;
    if (auto& find = ModeShotHooks::Get().findZombie)
        if (GameObject* owner = find(hitbox.gameObject())) hitbox.zombie = owner;
}

}  // namespace weapon_hooks

void InstallPlayerWeaponHooks() {
    KitHooks& hooks = KitHooks::Get();
    hooks.hitDispatch = weapon_hooks::DispatchHit;
    hooks.playerFired = weapon_hooks::PlayerFired;
    hooks.firstWeapon = weapon_hooks::FirstWeapon;
    hooks.viewSetup = weapon_hooks::ViewSetupFor;
    hooks.fireControlHeld = weapon_hooks::FireControlHeld;
    hooks.zoomControlHeld = weapon_hooks::ZoomControlHeld;
    // The rule is the same for every weapon, so the lambda drops the controller argument to fit
    // the hook's signature.
    hooks.shotEffectAllowed = [](ShotEffect effect, const WeaponController&) {
        return weapon_hooks::ShotEffectAllowed(effect);
    };
    hooks.weaponPicked = weapon_hooks::WeaponPicked;
    hooks.hitboxEnabled = weapon_hooks::HitboxEnabled;
}
