#pragma once
// Steps character animation once a frame after LateUpdate (and after the camera rig): every
// enabled animator plays (scaled time unless it asks for real time), then the aim controllers
// move their aim points, the aim solvers and the full-body solvers bend the animated poses, and
// the off-screen indicator HUDs place their arrows for the camera's final pose.
// Add one to the runtime:  AnimationSystem animation;  Runtime::Get().AddSystem(&animation);
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace vantage {

class AimController;
class AimIK;
class Animator;
class FullBodyIK;
class OffscreenIndicatorHud;
class World;

class AnimationSystem : public System {
public:
    int Order() const override { return 20; }
    void OnLateFrame() override;

private:
    template <typename T, typename F>
    void ForEachLive(const World& world, F step);

    // Each kind's frame copy of its enabled list, kept from frame to frame.
    std::tuple<std::vector<Ref<Animator>>, std::vector<Ref<AimController>>, std::vector<Ref<AimIK>>,
               std::vector<Ref<FullBodyIK>>, std::vector<Ref<OffscreenIndicatorHud>>>
        live_;
};

}  // namespace vantage
