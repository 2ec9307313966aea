#pragma once
// The points where the game plugs into the first-person kit. The kit owns no game rule: who a
// shot hurts, which weapon a mode starts with, the view limits of a level, what the tutorial does
// when a control is held and which shot effects a cinematic suppresses are all answered here by
// functions the game registers once at start-up. Every hook may be left empty; the kit then does
// what a plain first-person kit does (the comments say what).
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace vantage {

class BodyPartHitbox;
class Collider;
class GameObject;
class LookController;
class Rigidbody;
class WeaponController;

/// One ray hit of a player's shot, as the hit dispatch receives it. The pointers are valid for
/// the duration of the call only.
struct ShotHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the hit collider's object
    /// The hit box on the hit collider's object, or nullptr for a collider without one.
    BodyPartHitbox* hitbox = nullptr;
    /// The rigid body the hit collider belongs to, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};      // world position of the hit
    Vec3 normal{0};     // unit surface normal, world axes
    Vec3 direction{0};  // unit direction of the shot, world axes
    float distance = 0;  // world units from the camera
    /// The shot's damage: the weapon's integer damage as a float.
    float damage = 0;
    int weaponDamage = 0;
    /// Weapon number (1-based id in weapons.json) that fired.
    int weaponId = 0;
};

/// View limits and starting view of the look controller, in degrees (see LookController for the
/// angle conventions).
struct ViewSetup {
    float minHorizontal = -180;
    float maxHorizontal = 180;
    float minVertical = -80;
    float maxVertical = 80;
    float startHorizontal = 0;
    float startVertical = 0;
};

/// The shot effects a game may suppress.
enum class ShotEffect { MuzzleFlash, ShellEjection, Tracer, Sound };

struct KitHooks {
    /// Every ray hit of a shot. Return true when the game has handled the hit; on false (or with
    /// no hook) the kit does its own handling: it pushes the hit body and shows the impact effect
    /// of the surface tag.
    std::function<bool(const ShotHit&)> hitDispatch;
    /// After each shot, once its hits are dispatched and a sniper weapon has left the scope.
    std::function<void()> playerFired;
    /// The weapon number the inventory starts with. Without a hook: the inventory's own
    /// `firstWeapon` field.
    std::function<int()> firstWeapon;
    /// The view limits and starting angles for the current level, asked when the look controller
    /// starts. Empty (or no hook): the look controller keeps its own fields.
    std::function<std::optional<ViewSetup>(LookController&)> viewSetup;
    /// Each frame the fire control is held (button, mouse, or right trigger above 0.1).
    std::function<void()> fireControlHeld;
    /// Each frame the zoom control is held (button, mouse, or left trigger above 0.1).
    std::function<void()> zoomControlHeld;
    /// Whether a shot of this weapon may show the effect now. Without a hook: always.
    std::function<bool(ShotEffect, const WeaponController&)> shotEffectAllowed;
    /// A pickup is about to be taken: called with its weapon number before the weapon or its
    /// ammunition is added.
    std::function<void(int weaponNumber)> weaponPicked;
    /// A hit box has been enabled (the game may fill in its owner references here).
    std::function<void(BodyPartHitbox&)> hitboxEnabled;
    /// The player asks to pause: Escape or the pad's Start in play, or the window lost its focus
    /// (when focus_pause is enabled). The game pauses as its pause button does, if it can now, and
    /// answers whether it did. Without a hook, or on false, Escape only frees the cursor.
    std::function<bool()> pauseRequested;
    /// The player asks to go on: Escape, the pad's Start or B while the game is paused. The game
    /// resumes as its resume button does and answers whether it did (false: it was not paused).
    std::function<bool()> resumeRequested;

    /// The process-wide hooks; the game fills them at start-up.
    static KitHooks& Get();
    /// Empties every hook (tests).
    static void Reset();

    bool EffectAllowed(ShotEffect effect, const WeaponController& weapon) const {
        return !shotEffectAllowed || shotEffectAllowed(effect, weapon);
    }
};

}  // namespace vantage
