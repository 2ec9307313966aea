#pragma once
#include "engine/physics/Collider.h"

namespace vantage {

class BoxCollider : public Collider {
public:
    /// Edge lengths in the object's local space.
    Vec3 size{1};

    ColliderShape Shape(const Vec3& lossyScale) const override;
    const char* KindName() const override { return "BoxCollider"; }
};

}  // namespace vantage
