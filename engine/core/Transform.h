#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Positions are in world units; Euler angles in degrees (see Math.h for the axes and order).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 LossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;
    /// Turns so that forward points at `target` (world position).
    void LookAt(const Vec3& target, const Vec3& worldUp = math::kUp);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void Translate(const Vec3& delta, Space space = Space::Self);

    Mat4 LocalToWorld() const;
    /// Changes whenever its world placement may have changed (its own or an ancestor's
    /// position, rotation, scale or parent): what a cache of world-space values keys on.
    uint64_t WorldVersion() const { return worldVersion_; }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    Transform* Parent() const;
    /// Re-parents; with worldPositionStays the world placement is kept. nullptr makes it a root.
    /// Refused (returns false) when `parent` is this object or one of its descendants.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<ObjectHandle>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    /// Finds a descendant by a path of names ("Arm/Hand"); inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    int SiblingIndex() const;

private:
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;

    GameObject* owner_;
    ObjectHandle parent_;
    std::vector<ObjectHandle> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};

    mutable bool dirty_ = true;
    uint64_t worldVersion_ = 0;
    mutable Mat4 localToWorld_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace vantage
