#pragma once
// Steps the camera rig once a frame, after LateUpdate: carts move along their paths (scaled
// time), virtual cameras follow and turn to their targets, and each brain shows the winner.
// Add one to the runtime:  CameraRigSystem rig;  Runtime::Get().AddSystem(&rig);
#include "engine/core/System.h"

namespace vantage {

class CameraRigSystem : public System {
public:
    int Order() const override { return 10; }
    void OnLateFrame() override;
};

}  // namespace vantage
