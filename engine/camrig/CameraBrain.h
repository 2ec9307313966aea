#pragma once
// Sits on a real camera and shows the winning live virtual camera through it: each frame it
// copies that camera's position, rotation and field of view. While no virtual camera is live
// it leaves the camera alone (where the last one left it, or back where it was before the
// brain took over when `restoreOnRelease` is set, as a brain on the player's own camera wants).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    /// Seconds of real time to blend from one live camera to the next (0 cuts).
    float blendSeconds = 0;
    /// When the last live camera goes away, put the camera back as it was before.
    bool restoreOnRelease = false;

    /// The virtual camera being shown, or nullptr.
    VirtualCamera* ActiveCamera() const { return active_.Get(); }
    /// The camera driven: the one on this object.
    Camera* OutputCamera() const;

    /// Picks the winner and drives the camera; `realDt` is this frame's real seconds.
    void Apply(float realDt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();

    Ref<VirtualCamera> active_;
    // What the camera had before the brain took over.
    bool holding_ = false;
    Vec3 savedLocalPosition_{0};
    Quat savedLocalRotation_{1, 0, 0, 0};
    float savedFov_ = 60;
    // A blend from the camera's pose at the switch to the new winner.
    float blendLeft_ = 0;
    Vec3 blendFromPosition_{0};
    Quat blendFromRotation_{1, 0, 0, 0};
    float blendFromFov_ = 60;
};

}  // namespace vantage
