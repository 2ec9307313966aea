/*
 * Makes the range's classes known to the engine by name, with their fields and callable
 * operations, and connects shots and the content check to them. Everything goes into shared
 * registries, so RegisterRangeTypes only has to be called, and nothing is returned or kept here.
 */
#include "game/range/RangeTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invocables.h"
#include "engine/core/FieldCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/ui/Text.h"
#include "game/range/RangeContentChecks.h"
#include "game/range/RangeScoreboard.h"
#include "game/range/ShootingRangeManager.h"
#include "game/range/Targets.h"
#include "game/shared/ModeRegistry.h"

using namespace vantage;

void RegisterRangeTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    using M = ShootingRangeManager;
    // The strings are the registry's keys and are independent of the C++ names: renaming a member
    // does not change them.
    r.Add<M>("ShootingRangeManager")
        .Field("Player", &M::Player)
        .Field("ammo_Label", &M::ammo_Label)
        .Field("gameplayHud", &M::gameplayHud)
        .Field("Pause_Panel", &M::Pause_Panel)
        .Field("Levels", &M::Levels)
        .Field("activeLevel", &M::activeLevel);
    // The braced list deduces a single pair type, so every operation in it must have the same
    // signature; one with a parameter needs its own registration.
    for (const auto& [name, op] : {std::pair{"OnClickPause", &M::OnClickPause}, std::pair{"OnClickResume", &M::OnClickResume},
                                   std::pair{"OnClickRestart", &M::OnClickRestart}, std::pair{"OnClickHome", &M::OnClickHome},
                                   std::pair{"OnTargetHit", &M::OnTargetHit}})
        Invocables::Register<M>("ShootingRangeManager", name, op);

    r.Add<Targets>("Targets").Field("isMovingTargets", &Targets::isMovingTargets);
    for (const auto& [name, op] : {std::pair{"MoveUp", &Targets::MoveUp}, std::pair{"OnGetHit", &Targets::OnGetHit},
                                   std::pair{"MoveDown", &Targets::MoveDown}})
        Invocables::Register<Targets>("Targets", name, op);

    r.Add<RangeScoreboard>("RangeScoreboard")
        .Field("scoreLabel", &RangeScoreboard::scoreLabel)
        .Field("shots", &RangeScoreboard::shots)
        .Field("hits", &RangeScoreboard::hits);

    // A shot on the range-target layer: the hit collider's own Targets takes it.
    ModeShotHooks::Get().rangeTargetHit = [](GameObject& hitObject) {
        // Only the hit object itself is searched, not its parents, and an object without Targets
        // ignores the shot.
        if (Targets* target = hitObject.GetComponent<Targets>()) target->OnGetHit();
    };
    RegisterRangeContentChecks();
}
