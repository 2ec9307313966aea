#pragma once
// The contracts of the "ShootingRange" scene that only its content can keep: one controller with
// its player and ammunition label, five layouts (the menu draws 0..4), each of at least two
// target slots whose targets carry Targets and a collider on the range-target layer.
#include "engine/scene/ContentChecks.h"

namespace vantage {
class World;
}

namespace range_content {

constexpr int kLayouts = 5;

void CheckRange(const vantage::World& world, const vantage::ContentChecks::Report& report);

}  // namespace range_content

/// Registers the check of "ShootingRange" with --check-content.
void RegisterRangeContentChecks();
