#pragma once
#include "engine/physics/Collider.h"

namespace vantage {

class CapsuleCollider : public Collider {
public:
    /// Local-space radius of the caps and the body.
    float radius = 0.5f;
    /// Local-space length from cap end to cap end (never less than two radii in effect).
    float height = 2;
    /// The local axis the capsule lies along: 0 x, 1 y, 2 z.
    int direction = 1;

    ColliderShape Shape(const Vec3& lossyScale) const override;
    const char* KindName() const override { return "CapsuleCollider"; }
};

}  // namespace vantage
