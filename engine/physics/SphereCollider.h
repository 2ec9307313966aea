#pragma once
#include "engine/physics/Collider.h"

namespace vantage {

class SphereCollider : public Collider {
public:
    /// Local-space radius; the largest axis of the lossy scale applies.
    float radius = 0.5f;

    ColliderShape Shape(const Vec3& lossyScale) const override;
    const char* KindName() const override { return "SphereCollider"; }
};

}  // namespace vantage
