/*
 * Stores placement relative to the parent and derives world placement on demand. Setters change
 * the local values and call MarkDirty, which invalidates the whole subtree; the world getters go
 * through UpdateWorld, which rebuilds the cached matrix and rotation from the parent chain.
 * World-space setters convert their input to the parent's space and then use the local setters.
 * Parents and children are linked by handles, so a link to a destroyed object resolves to null.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vantage {

namespace {
uint64_t lastWorldVersion = 0;  // one counter for every transform, so a version is never reused
}  // namespace

void Transform::MarkDirty() {
    // Children may have computed their world values against an old parent; mark them too.
    dirty_ = true;
    // Raised even if already dirty, so that a cache keyed on WorldVersion notices each change.
    worldVersion_ = ++lastWorldVersion;
    for (const auto& h : children_)
        if (GameObject* c = h.Get()) c->transform().MarkDirty();
}

// Refreshes the parent first through its getters, so one call cleans the whole chain above. Const
// reads write the mutable cache.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // Applied right to left: scale, rotation, then translation. Without rotation, a child at local
    // (1,0,0) under a parent at (10,0,0) with scale 2 ends up at world (12,0,0).
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    if (Transform* p = Parent()) {
        localToWorld_ = p->LocalToWorld() * local;
        // Kept apart from the matrix, where scale is mixed into the axes; normalizing stops
        // rounding from building up along the chain.
        worldRotation_ = glm::normalize(p->Rotation() * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}
Vec3 Transform::LocalEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& d) { SetLocalRotation(math::Euler(d)); }

Vec3 Transform::Position() const {
    UpdateWorld();
    return Vec3(localToWorld_[3]);
}

// Needs a parent matrix that can be inverted, so no ancestor scale may be 0 on an axis.
void Transform::SetPosition(const Vec3& p) {
    if (Transform* parent = Parent())
        SetLocalPosition(parent->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

// World rotation is parent times local, so the local part is the parent's inverse times the wanted
// rotation.
void Transform::SetRotation(const Quat& q) {
    if (Transform* parent = Parent())
        SetLocalRotation(glm::inverse(parent->Rotation()) * q);
    else
        SetLocalRotation(q);
}

Vec3 Transform::EulerAngles() const { return math::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vec3& d) { SetRotation(math::Euler(d)); }

// Multiplies the local scales up the chain and ignores rotation: 0.5 under parents of 2 and 3
// gives 3. For a rotated child of an unevenly scaled parent this is an approximation.
Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::Forward() const { return Rotation() * math::kForward; }
Vec3 Transform::Up() const { return Rotation() * math::kUp; }
Vec3 Transform::Right() const { return Rotation() * math::kRight; }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - Position();
    // Too close to give a direction, so the rotation is left as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * Rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat r = math::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * Rotation());
}

// In Self space the delta is rotated but not scaled, so a length of 1 moves one world unit even
// under a scaled parent.
void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::Self)
        SetPosition(Position() + TransformDirection(delta));
    else
        SetPosition(Position() + delta);
}

Mat4 Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld_;
}
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}
Vec3 Transform::TransformDirection(const Vec3& local) const { return Rotation() * local; }
// Rotation alone is undone, so the vector keeps its length, unlike in InverseTransformPoint.
Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

Transform* Transform::Parent() const {
    GameObject* p = parent_.Get();
    return p ? &p->transform() : nullptr;
}

// Setting the current parent again succeeds without touching sibling order or activation.
bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return true;
    if (parent && (parent == this || parent->IsChildOf(*this))) return false;
    // World values have to be read before the links change, because afterwards they would be
    // computed against the new parent.
    const Vec3 pos = Position();
    const Quat rot = Rotation();
    const Vec3 scale = LossyScale();
    if (Transform* old = Parent()) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_->Handle()),
                       siblings.end());
    }
    parent_ = parent ? parent->owner_->Handle() : ObjectHandle();
    if (parent) parent->children_.push_back(owner_->Handle());
    // Needed even when the local values stay, since they now mean another place in the world.
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        // Divides out the new parent's scale per axis: a world scale of 3 under a parent of 2
        // becomes 1.5. An axis where the parent has 0 takes the world value undivided.
        SetLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    // Whether an object is active depends on its ancestors, so a move can wake, enable or disable
    // the subtree.
    owner_->GetWorld().RefreshActivation(*owner_);
    return true;
}

// Null for an index out of range and for a child handle that no longer resolves.
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    GameObject* c = children_[size_t(index)].Get();
    return c ? &c->transform() : nullptr;
}

// Walks one name per step and takes the first matching sibling without going back: if the first
// "Arm" has no "Hand", "Arm/Hand" gives null even when a second "Arm" has one. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Doubled slashes and "." are skipped, so "Arm//./Hand" equals "Arm/Hand".
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (const auto& h : current->children_) {
            GameObject* c = h.Get();
            if (c && !c->IsDestroying() && c->Name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return *t;
}

// Roots report 0, as they have no sibling list.
int Transform::SiblingIndex() const {
    Transform* p = Parent();
    if (!p) return 0;
    for (size_t i = 0; i < p->children_.size(); ++i)
        if (p->children_[i] == owner_->Handle()) return int(i);
    return 0;
}

}  // namespace vantage
