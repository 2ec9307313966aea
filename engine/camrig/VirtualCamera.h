#pragma once
// A camera placement the brain can take over: where to stand (its own transform, or following a
// target at an offset), where to look (its own rotation, or at a target), the field of view,
// and a priority. It is live while it is active and enabled; among live cameras the highest
// priority wins, and on a tie the one that went live last.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class World;

class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Turns to look at this object's position (plus lookAtOffset, world axes). None: keeps its
    /// own rotation.
    ObjectHandle lookAt;
    Vec3 lookAtOffset{0};
    /// Stands at this object's position plus followOffset. None: stays where its transform is.
    ObjectHandle follow;
    Vec3 followOffset{0, 0, -4};
    /// followOffset in the follow target's own axes (else world axes).
    bool followInTargetSpace = true;

    bool IsLive() const { return IsActiveAndEnabled(); }
    /// Moves and turns this object to follow and look at its targets.
    void UpdatePose();
    /// Increases each time a camera goes live (ties of priority go to the latest).
    uint64_t LiveSince() const { return liveSince_; }

    /// The live camera of `world` that wins (highest priority, then latest), or nullptr.
    static VirtualCamera* Winner(const World& world);
    /// Every live camera of every world.
    static const std::vector<VirtualCamera*>& AllLive();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t liveSince_ = 0;
};

}  // namespace vantage
