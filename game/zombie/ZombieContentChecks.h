#pragma once
#include <string>

#include "engine/scene/ContentChecks.h"

namespace zombie_content {

/// The zombie wave's contracts: one controller with its player, panels and labels; spawn points
/// around the yard; zombie templates that can be shot (layer 17 hit boxes), flicker in, and whose
/// animations know every trigger and event the zombie uses.
void CheckScene(const std::string& sceneName, const vantage::ContentChecks::Report& report);

/// The same checks on a scene already loaded into the current world.
void CheckWave(const vantage::ContentChecks::Report& report);

}  // namespace zombie_content
