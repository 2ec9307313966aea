#pragma once
// Where the modes meet. Each mode's controller (the sniper mission's, the zombie wave's, the daily
// mission's, the shooting range's) registers itself here while it is its class's live instance and
// unregisters when it drops that; the player's weapon hooks, the health display and the other
// modes ask here instead of including one another. An empty slot is a mode whose controller the
// scene does not have, and every rule that consults it is skipped.
#include <functional>
#include <optional>

#include "engine/kit/KitHooks.h"

namespace vantage {
class FirstPersonPlayer;
class GameObject;
class Transform;
}  // namespace vantage

enum class ModeKind { Zombie = 0, DailyMission = 1, ShootingRange = 2, Sniper = 3, Count };

class ModeController {
public:
    /// The controller's first-person player (its rig is that player's parent).
    virtual vantage::FirstPersonPlayer* ModePlayer() const = 0;
    /// The weapon number the mode starts the player with; 0 leaves the choice to the rules.
    virtual int StartingWeapon() const { return 0; }
    /// The view limits and starting angles of the mode's current level, if it sets them.
    virtual std::optional<vantage::ViewSetup> ModeViewSetup() const { return std::nullopt; }
    /// The player has died (the health display's report).
    virtual void OnlevelFail() {}
    /// The player asks to pause (Escape, the pad's Start, the window losing its focus): pause as
    /// the mode's pause button does, when that button is on screen now, and answer whether it
    /// paused. A mode without a pause answers false.
    virtual bool PauseFromPlayer() { return false; }
    /// The player asks to go on (Escape, Start or B on the pause panel): resume as the pause
    /// panel's resume button does when that panel is up, and answer whether it resumed.
    virtual bool ResumeFromPlayer() { return false; }

    // What the sniper's characters ask of a mission mode besides the sniper mission (the daily
    // mission): the kill that completes its target, its killing shot and its friendly kill.
    /// The mode's kill count equals its kill target.
    virtual bool KillTargetReached() const { return false; }
    /// The killing shot: the cinematic bullet flies to `hitPoint` on body part `hitTransform`.
    virtual void StartActionCamera(vantage::Transform* /*hitTransform*/, vantage::Vec3 /*hitPoint*/) {}
    /// The killing-shot cinematic is running.
    virtual bool ActionCameraRunning() const { return false; }
    /// A character that had become friendly was killed.
    virtual void InnocentKill() {}

protected:
    ~ModeController() = default;
};

class ModeRegistry {
public:
    static void Register(ModeKind kind, ModeController* controller);
    /// Empties the slot when it still holds `controller`.
    static void Unregister(ModeKind kind, const ModeController* controller);
    static ModeController* Find(ModeKind kind);
    static void ClearForTests();
    /// Lets the first-person kit's pause keys and focus loss reach the registered modes
    /// (KitHooks::pauseRequested and resumeRequested).
    static void InstallPauseHooks();
};

/// The hit handling of characters and targets that come with other modes: the shooting range's
/// targets (layer 12) and the zombies (layer 17). Unset, those hits do nothing beyond the rules'
/// own steps.
struct ModeShotHooks {
    /// The range target on the hit collider's object, if it has one, takes the hit.
    std::function<void(vantage::GameObject& hitObject)> rangeTargetHit;
    /// The zombie that owns a hit box takes the shot (owner object, hit).
    std::function<void(vantage::GameObject& zombie, const vantage::ShotHit& hit)> zombieHit;
    /// The zombie among a collider object's ancestors (itself included), or nullptr.
    std::function<vantage::GameObject*(vantage::GameObject& collider)> findZombie;

    static ModeShotHooks& Get();
};
