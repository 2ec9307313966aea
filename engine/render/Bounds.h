#pragma once
// Axis-aligned boxes in world units, and rays.
#include "engine/core/Math.h"

namespace vantage {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds FromCenterSize(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount);
    bool Contains(const Vec3& p) const;
    /// The box around this box after `m` (position, rotation and scale).
    Bounds Transformed(const Mat4& m) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vantage
