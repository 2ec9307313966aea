#include "game/range/ShootingRangeLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace vantage;

namespace {
/// Draws before giving up on chance and taking the next slot (a fair draw needs about two).
constexpr int kMostDraws = 64;
}  // namespace

void ShootingRangeLevels::RandomTarget() {
    if (GameObject* holder = levels_Target_Holder.Get(); holder && !holder->ActiveSelf()) holder->SetActive(true);
    const int count = int(targets.size());
    if (count == 0) {
        Log::Warningf("shooting range layout \"{}\" has no targets", level);
        return;
    }
    // A layout of one target can never draw another than the last: it stands again rather than
    // the draw going on for ever (the content check refuses such a layout).
    int a = 0;
    if (count > 1) {
        int draws = 0;
        do {
            a = Random::RangeExclusive(0, count);
        } while (a == old_Target && ++draws < kMostDraws);
        if (a == old_Target) a = (old_Target + 1) % count;
    }
    rand_Target = a;
    old_Target = a;
    GameObject* slot = targets[size_t(a)].Get();
    if (!slot) return;
    slot->SetActive(true);
    if (movingTargets && slot->transform().ChildCount() > 0) slot->transform().GetChild(0)->gameObject().SetActive(true);
}
