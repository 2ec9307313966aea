#pragma once
// Play steps for scripts, over the current scene's player (the first active FirstPersonPlayer).
// Each returns whether it held and, when not, why. They act at once; frames advance only when
// the script runner advances them.
#include <string>

namespace vantage {

class FirstPersonPlayer;

struct KitStepResult {
    bool ok = true;
    std::string message;  // why it failed; for a success, what happened
};

namespace kit_script {

/// The active player of the current scene, or nullptr.
FirstPersonPlayer* FindPlayer();

/// Turns the look so that the crosshair ray passes through the centre of the bounds of the
/// object's collider (its own, else the first among its descendants), within the look limits.
KitStepResult AimAt(const std::string& objectPath);
/// Fires one shot now, if the weapon is ready.
KitStepResult Fire();
/// Raises or lowers the scope.
KitStepResult SetZoom(bool on);
KitStepResult Reload();
/// Holds the fire control for the next `frames` frames.
KitStepResult HoldFire(int frames);
/// The last shot hit the object at `objectPath` (or one of its descendants).
KitStepResult ExpectLastHit(const std::string& objectPath);

}  // namespace kit_script
}  // namespace vantage
