#pragma once
// The contracts of the "DailyMission" scene that only its content can keep: one controller with
// at least five records and as many layouts, in order; each layout with its player start, a kill
// target its enemies can meet, a starting view inside the view limits, a weapon the kit has, and
// flight cameras for every shot the layout allows.
#include "engine/scene/ContentChecks.h"

namespace vantage {
class World;
}

namespace daily_content {

constexpr int kMinimumLayouts = 5;
/// World units by which a shot may differ from the start-to-character distance (the muzzle sits
/// beside the start, the body parts around the character's root).
constexpr float kShotDistanceMargin = 2;

void CheckDailyMission(const vantage::World& world, const vantage::ContentChecks::Report& report);

}  // namespace daily_content

/// Registers the check of "DailyMission" with --check-content.
void RegisterDailyContentChecks();
