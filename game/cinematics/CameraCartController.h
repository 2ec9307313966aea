#pragma once
// A camera cart template: points its cart at a path and, with `followTarget`, its virtual camera
// at a target.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class PathCart;
class SplinePath;
class Transform;
class VirtualCamera;
}  // namespace vantage

class CameraCartController : public vantage::Component {
public:
    bool followTarget = false;
    vantage::Ref<vantage::PathCart> cart;               // on this object; found at creation
    vantage::Ref<vantage::VirtualCamera> virtualCamera;  // here or below; found at creation

    /// Rides `dollyTrack`; a `speed` of 0 keeps the cart's own speed. With `followTarget` the
    /// camera looks at `target`.
    void InitDolly(vantage::SplinePath* dollyTrack, vantage::Transform* target, float speed);

    void Awake() override;
};
