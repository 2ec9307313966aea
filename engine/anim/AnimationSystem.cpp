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

namespace {
// A copy: stepping may enable, disable or destroy components (animation events do).
template <typename T>
std::vector<Ref<T>> InWorld(const World& world) {
    std::vector<Ref<T>> out;
    for (T* c : EnabledList<T>::Items())
        if (&c->gameObject().GetWorld() == &world && !c->IsDestroying()) out.emplace_back(c);
    return out;
}

template <typename T, typename F>
void ForEachLive(const World& world, F step) {
    for (const Ref<T>& ref : InWorld<T>(world))
        if (T* c = ref.Get(); c && c->IsActiveAndEnabled()) step(*c);
}
}  // namespace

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
