#pragma once
// Plain types shared by the physics components, the system and the queries.
#include <cstdint>
#include <limits>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class Collider;
class Rigidbody;

/// How AddForce and its siblings treat their vector.
enum class ForceMode {
    Force,           // newtons, spread over the next step, uses the mass
    Acceleration,    // metres per second squared over the next step, ignores the mass
    Impulse,         // newton-seconds at once, uses the mass
    VelocityChange,  // metres per second at once, ignores the mass
};

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // the system's queriesHitTriggers setting (on unless changed)
    Ignore,
    Collide,
};

/// Bits of Rigidbody::constraints that freeze motion along or about a world axis.
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 1 << 1;
constexpr int FreezePositionY = 1 << 2;
constexpr int FreezePositionZ = 1 << 3;
constexpr int FreezeRotationX = 1 << 4;
constexpr int FreezeRotationY = 1 << 5;
constexpr int FreezeRotationZ = 1 << 6;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

namespace layers {
constexpr int kCount = 32;
/// A layer mask with every layer in it.
constexpr int kAll = ~0;
/// The mask bit of one layer (0..31).
constexpr int Bit(int layer) { return int(1u << (unsigned(layer) & 31u)); }
constexpr bool InMask(int layer, int mask) { return (unsigned(mask) >> (unsigned(layer) & 31u)) & 1u; }
}  // namespace layers

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// One ray or sweep hit. The references see "gone" once their targets are destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    /// The rigid body the collider belongs to (empty for a static collider).
    Ref<Rigidbody> rigidbody;
    ObjectHandle gameObject;
    Vec3 point{0};   // world position of the hit
    Vec3 normal{0};  // unit surface normal at the hit, world axes
    float distance = 0;  // world units from the origin along the direction
};

/// An axis-aligned box in world units.
struct ColliderBounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    bool Intersects(const ColliderBounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

/// The scale an object's local space has in the world: the lengths of its matrix axes.
inline Vec3 WorldScale(const Mat4& localToWorld) {
    return Vec3(glm::length(Vec3(localToWorld[0])), glm::length(Vec3(localToWorld[1])),
                glm::length(Vec3(localToWorld[2])));
}

/// The solid a collider stands for, already scaled into world units (centre excluded).
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };
    Type type = Type::Box;
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;      // sphere, capsule
    float height = 2;         // capsule: end to end, caps included
    int axis = 1;             // capsule: 0 x, 1 y, 2 z
    bool operator==(const ColliderShape&) const = default;
};

}  // namespace vantage
