#pragma once
// The contracts of the "Sniper_Mode" scene that only its content can keep: one mission
// controller with 20 level records and 20 level roots in order, kill targets the level can meet,
// starting views inside the view limits, flight cameras for every shot a level allows, and body
// parts on the layers the hit dispatch expects, and a path for every enemy that escapes when alerted.
#include <string>

#include "engine/scene/ContentChecks.h"

#include "game/shared/LayoutCensus.h"

namespace vantage {
class GameObject;
class World;
}

namespace sniper_content {

constexpr int kLevels = 20;
/// World units by which a shot may differ from the spawn-point-to-character distance: the muzzle
/// sits beside the spawn point and the body parts around the character's root.
constexpr float kShotDistanceMargin = 2;

/// Seconds of scaled time an escaping enemy must have to run: a shorter route ends the mission
/// moments after a miss, before the player can take a second shot.
constexpr float kMinEscapeSeconds = 5;

/// Checks the mission built in `world`; reports each violation.
void CheckMission(const vantage::World& world, const vantage::ContentChecks::Report& report);
/// The enemies under `root` a shot can kill, with the places they can be shot at.
LayoutCensus Census(const vantage::GameObject& root);
/// Loads `sceneName` into a scratch runtime and checks it.
void CheckScene(const std::string& sceneName, const vantage::ContentChecks::Report& report);

}  // namespace sniper_content

/// Registers the check of "Sniper_Mode" with --check-content.
void RegisterSniperContentChecks();
