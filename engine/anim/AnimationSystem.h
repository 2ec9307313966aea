#pragma once
// Steps character animation once a frame after LateUpdate (and after the camera rig): every
// enabled animator plays (scaled time unless it asks for real time), then the aim controllers
// move their aim points, the aim solvers and the full-body solvers bend the animated poses, and
// the off-screen indicator HUDs place their arrows for the camera's final pose.
// Add one to the runtime:  AnimationSystem animation;  Runtime::Get().AddSystem(&animation);
#include "engine/core/System.h"

namespace vantage {

class AnimationSystem : public System {
public:
    int Order() const override { return 20; }
    void OnLateFrame() override;
};

}  // namespace vantage
