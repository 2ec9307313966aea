/*
 * Runs late-frame animation one kind of component at a time, so each pass finds the previous one
 * finished for every object in the world. ForEachLive collects a kind's enabled components into
 * its vector in live_, then steps them. Only animators can choose the unscaled clock.
 */
#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/AimController.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/OffscreenIndicator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/EnabledList.h"

namespace vantage {

// A copy: stepping may enable, disable or destroy components (animation events do).
template <typename T, typename F>
void AnimationSystem::ForEachLive(const World& world, F step) {
    auto& live = std::get<std::vector<Ref<T>>>(live_);
    live.clear();
    for (T* c : EnabledList<T>::Items())
        if (&c->gameObject().GetWorld() == &world && !c->IsDestroying()) live.emplace_back(c);
    // A component that an earlier step disabled or destroyed is skipped here; one of the same kind
    // that it enabled waits for the next frame.
    for (const Ref<T>& ref : live)
        if (T* c = ref.Get(); c && c->IsActiveAndEnabled()) step(*c);
}

void AnimationSystem::OnLateFrame() {
    Runtime& runtime = Runtime::Get();
    const World& world = runtime.GetWorld();
    const Clock& clock = runtime.GetClock();
    ForEachLive<Animator>(world, [&](Animator& a) { a.Step(a.useRealTime ? clock.unscaledDeltaTime : clock.deltaTime); });
    ForEachLive<AimController>(world, [&](AimController& c) { c.UpdateAim(clock.deltaTime); });
    ForEachLive<AimIK>(world, [](AimIK& ik) { ik.Solve(); });
    ForEachLive<FullBodyIK>(world, [](FullBodyIK& ik) { ik.Solve(); });
    ForEachLive<OffscreenIndicatorHud>(world, [](OffscreenIndicatorHud& hud) { hud.Refresh(); });
}

}  // namespace vantage
