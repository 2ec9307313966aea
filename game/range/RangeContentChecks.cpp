/*
 * Walks the range scene from its controller through layouts and slots down to each target and
 * reports what breaks the contract. It changes nothing, and a step returns early only where the
 * next one would need the missing object, so one run lists as many findings as it can. Findings
 * below the controller name their zero-based layout and slot.
 */
#include "game/range/RangeContentChecks.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/range/ShootingRangeManager.h"
#include "game/range/Targets.h"

using namespace vantage;
using Report = ContentChecks::Report;

namespace range_content {
namespace {

constexpr int kTargetLayer = 12;

// The tests after the two early returns are independent: one target can be reported for its mover
// flag, its layer and its collider together.
void CheckTarget(const std::string& where, const GameObject* target, bool onMover, const Report& report) {
    if (!target) {
        report(where + ": no target object");
        return;
    }
    const Targets* t = target->GetComponent<Targets>();
    if (!t) {
        report(fmt::format("{}: \"{}\" has no Targets", where, target->Path()));
        return;
    }
    if (t->isMovingTargets != onMover)
        report(fmt::format("{}: \"{}\" isMovingTargets is {}, its layout says {}", where, target->Path(),
                           t->isMovingTargets, onMover));
    if (target->Layer() != kTargetLayer)
        report(fmt::format("{}: \"{}\" is on layer {}, not {}", where, target->Path(), target->Layer(), kTargetLayer));
    // The collider must be on the same object as Targets, because the shot hook looks for Targets
    // on the object that was hit.
    if (!target->GetComponent<Collider>()) report(fmt::format("{}: \"{}\" has no collider", where, target->Path()));
}

void CheckLayout(int index, const ShootingRangeLevels& layout, const Report& report) {
    const std::string where = fmt::format("layout {} \"{}\"", index, layout.level);
    if (!layout.levels_Target_Holder) report(where + ": no levels_Target_Holder");
    if (layout.targets.size() < 2)
        report(fmt::format("{}: {} targets (at least 2: a draw must differ from the last)", where, layout.targets.size()));
    for (size_t i = 0; i < layout.targets.size(); ++i) {
        const GameObject* slot = layout.targets[i].Get();
        const std::string at = fmt::format("{} slot {}", where, i);
        if (!slot) {
            report(at + ": empty");
            continue;
        }
        // In a moving layout the slot is the mover and its first child the target. A mover without
        // children yields null, which CheckTarget reports as a missing target.
        const GameObject* target = slot;
        if (layout.movingTargets)
            target = slot->transform().ChildCount() > 0 ? &slot->transform().GetChild(0)->gameObject() : nullptr;
        CheckTarget(at, target, layout.movingTargets, report);
    }
}

}  // namespace

void CheckRange(const World& world, const Report& report) {
    const auto controllers = world.FindObjectsOfType<ShootingRangeManager>(true);
    // Several controllers are reported and the first is still examined; with none there is no
    // front element to read, so the check stops.
    if (controllers.size() != 1) {
        report(fmt::format("{} ShootingRangeManager components (one expected)", controllers.size()));
        if (controllers.empty()) return;
    }
    const ShootingRangeManager& range = *controllers.front();
    if (!range.Player) report("ShootingRangeManager: no Player");
    if (!range.ammo_Label) report("ShootingRangeManager: no ammo_Label");
    if (int(range.Levels.size()) != kLayouts)
        report(fmt::format("Levels holds {} layouts ({} expected: the menu draws 0..{})", range.Levels.size(), kLayouts,
                           kLayouts - 1));
    // A wrong layout count does not end the check: the layouts that are there are examined anyway.
    for (size_t i = 0; i < range.Levels.size(); ++i) CheckLayout(int(i), range.Levels[i], report);
}

}  // namespace range_content

void RegisterRangeContentChecks() {
    // This only stores the check under the scene's name; the scene is examined when the check
    // runs.
    ContentChecks::Register("ShootingRange", [](const Report& report) {
        ContentChecks::CheckScene("ShootingRange", report,
                                  [&](World& world) { range_content::CheckRange(world, report); });
    });
}
