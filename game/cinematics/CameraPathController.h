#pragma once
// Camera path set-ups of the killing-shot cinematic. Each carries the template of its spline path
// and a box that a clearance query sweeps or overlaps to see whether the path's surroundings are
// free of obstacles. The object's own placement is the offset at which the sequencer places
// the path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {
class BoxCollider;
class Transform;
}  // namespace vantage

class CameraPathController : public vantage::Component {
public:
    /// A template whose root has a SplinePath.
    vantage::TemplateRef path;
    vantage::Ref<vantage::BoxCollider> boxCollider;

    /// True when the path is clear around `target`.
    virtual bool CheckIfPathISClear(vantage::Transform& target, float distance, vantage::Quat orientation) = 0;
};

/// Paths that travel with the bullet.
class BulletCameraPathController : public CameraPathController {
public:
    /// Layers that do not count as obstacles.
    int mask = 0;

    /// Sweeps the box (placed in the target's space) along the target's forward for `distance`.
    bool CheckIfPathISClear(vantage::Transform& target, float distance, vantage::Quat orientation) override;
};

/// Paths placed around the victim.
class EnemyCameraPathController : public CameraPathController {
public:
    /// Layer numbers (compared as plain numbers) that count as obstacles.
    std::vector<int> excludedMasks;

    /// Overlaps the box at the target's position (offset in world axes); `distance` is unused.
    bool CheckIfPathISClear(vantage::Transform& target, float distance, vantage::Quat orientation) override;
};
