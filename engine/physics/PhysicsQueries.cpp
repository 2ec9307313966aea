// Rays, box sweeps and overlap tests against the bodies of the world.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;
using Impl = PhysicsSystem::Impl;

namespace {

// Rays and sweeps longer than this are cut; the world is far smaller.
constexpr float kMaxQueryDistance = 1e5f;
// Floor for half extents and radii, so a probe given as zero still reaches Bullet with some
// volume.
constexpr float kMinQueryExtent = 1e-4f;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A usable unit direction and length, or false when the query can find nothing.
bool QueryLine(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& unit, float& length) {
    // An infinite maxDistance passes this test on purpose: only NaN, zero and negative values are
    // refused, and the cut below turns infinity into kMaxQueryDistance.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
    const float l = glm::length(direction);
    // A direction this short has no usable heading, and dividing by its length would magnify
    // rounding noise.
    if (!(l > 1e-8f)) return false;
    unit = direction / l;
    // The length comes from maxDistance alone, never from the direction: direction (0, 0, 5) with
    // maxDistance 10 gives unit (0, 0, 1) and length 10, not 50.
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// Normalizes a rotation that came from the caller. A zero quaternion, or one with NaN or infinity
// in it, becomes the identity, because a NaN length fails the first comparison and an infinite one
// the second.
Quat SafeRotation(const Quat& q) {
    const float l = glm::length(q);
    return l > 1e-6f && std::isfinite(l) ? q / l : Quat(1, 0, 0, 0);
}

// An explicit Collide wins over the world setting, UseGlobal defers to it, and any other value
// leaves triggers out.
bool WantsTriggers(const Impl& impl, QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && impl.queriesHitTriggers);
}

/// The broadphase-level part of every query filter.
bool Considers(const btBroadphaseProxy* proxy, bool hitTriggers) {
    // Bullet stores the collision object in the proxy's m_clientObject; the object in turn carries
    // its Body as user pointer.
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = static_cast<const Body*>(o->getUserPointer());
    if (!body) return false;
    // A body's triggers and solids are told apart by the object's user index, so the trigger
    // choice must come before the look at the solid slots.
    if (o->getUserIndex() == kTrigger) return hitTriggers;
    // Without solid slots there is no collider that a hit on this object could be credited to.
    return !body->solid.empty();
}

// Builds the result shared by rays and sweeps. `dir` serves only to orient the normal, and
// `distance` must already be in world units.
RaycastHit MakeHit(Collider& c, const btCollisionObject* object, const Vec3& point, Vec3 normal, const Vec3& dir,
                   float distance) {
    RaycastHit hit;
    hit.collider = Ref<Collider>(&c);
    const auto* body = static_cast<const Body*>(object->getUserPointer());
    // Stays unset for a body that has no Rigidbody component.
    if (body && body->rigidbody) hit.rigidbody = Ref<Rigidbody>(body->rigidbody);
    hit.gameObject = c.gameObject().Handle();
    hit.point = point;
    normal = math::SafeNormalize(normal);
    // A downward query (0, -1, 0) that gets the normal (0, -1, 0) has a dot product of 1, so the
    // normal is turned to (0, 1, 0).
    if (glm::dot(normal, dir) > 0) normal = -normal;  // always facing the query
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

/// Every object whose box the ray crosses.
struct RayCandidates : btBroadphaseRayCallback {
    // Borrowed from the caller so its capacity is reused from one ray to the next. It is cleared
    // on construction, so a second RayCandidates on the same buffer discards the first one's
    // results.
    std::vector<const btCollisionObject*>& objects;

    RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& into)
        : objects(into) {
        objects.clear();
        // Bullet's tree traversal reads the inverse direction, the signs and m_lambda_max straight
        // from the callback, so they must be set before rayTest runs.
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge finite inverse in place of a
            // division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // As `dir` has unit length, this dot product is the length of the ray.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Only gathers. The filters and the exact shape tests run in CastRay once the traversal is
        // over.
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

/// Every collider hit along the ray, in no particular order, into `hits`.
void CastRay(Impl& impl, const Vec3& origin, const Vec3& dir, float length, int mask, bool hitTriggers,
             std::vector<RaycastHit>& hits) {
    // `dir` must have unit length: the end point here and the hit points below are both found by
    // stepping a distance along it.
    const btVector3 from = ToBt(origin), unit = ToBt(dir), to = ToBt(origin + dir * length);
    RayCandidates candidates(from, to, impl.rayCandidates);
    impl.broadphase.rayTest(from, to, candidates);
    hits.clear();
    auto test = [&](const btCollisionObject* object, const btCollisionShape& shape, const btTransform& pose,
                    int child) {
        // `child` picks the collider within the body. Checking its layer first spares the exact
        // shape test for colliders the mask leaves out.
        Collider* c = impl.ColliderAt(object, child);
        if (!c || !layers::InMask(c->gameObject().Layer(), mask)) return;
        if (auto h = RayHitShape(shape, pose, from, unit, length))
            hits.push_back(MakeHit(*c, object, origin + dir * h->distance, FromBt(h->normal), dir, h->distance));
    };
    for (const btCollisionObject* object : candidates.objects) {
        if (!Considers(object->getBroadphaseHandle(), hitTriggers)) continue;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->isCompound()) {
            // One object may carry several colliders as children of a compound. Each is tested by
            // itself, so one ray can report several colliders of the same body. The child's pose
            // is local and has to be multiplied by the object's, and its index must match the slot
            // order that ColliderAt relies on.
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                test(object, *compound->getChildShape(i), pose * compound->getChildTransform(i), i);
        } else {
            // A lone shape has no child index; ColliderAt reads -1 as the first slot.
            test(object, *shape, pose, -1);
        }
    }
}

// Keeps the nearest accepted hit of a convex sweep. Bullet calls addSingleResult in no order of
// distance, and m_closestHitFraction both bounds the remaining search and records the best so far.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const Impl& impl;
    bool hitTriggers;
    int mask;
    Vec3 dir;
    float length;
    std::optional<RaycastHit> best;

    SweepCollector(const Impl& i, bool t, int m, const Vec3& d, float l)
        : impl(i), hitTriggers(t), mask(m), dir(d), length(l) {}

    // Replaces Bullet's own group and mask test, so the layer mask has to be applied later, per
    // collider.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Considers(proxy, hitTriggers); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child index in m_triangleIndex. Without shape info the
        // object has a single shape.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = impl.ColliderAt(r.m_hitCollisionObject, child);
        // A rejected collider leaves the fraction as it was; lowering it would hide accepted
        // colliders further along.
        if (!c || !layers::InMask(c->gameObject().Layer(), mask)) return m_closestHitFraction;
        // The fraction starts at 1, so the test on `best` lets a first hit at the very end of the
        // sweep count. On a later tie the earlier hit stays.
        if (best && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // Bullet says through the flag which space the normal is in. A local one needs only the
        // rotation, as a direction has no position.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space. The fraction is relative to the
        // whole sweep: 0.25 of a length of 8 is a distance of 2.
        best = MakeHit(*c, r.m_hitCollisionObject, FromBt(r.m_hitPointLocal), FromBt(n), dir, r.m_hitFraction * length);
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Gathers the colliders touching a probe. Bullet reports contact points, often several for one
// pair, so a collider is added only if it is not in the list yet.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Impl& impl;
    const btCollisionObject* probe;
    bool hitTriggers;
    int mask;
    std::vector<Collider*> found;

    OverlapCollector(const Impl& i, const btCollisionObject* p, bool t, int m)
        : impl(i), probe(p), hitTriggers(t), mask(m) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Considers(proxy, hitTriggers); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap: Bullet also reports pairs that are merely close, and those
        // do not overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the side that is not the probe has to
        // be found first, and the child index taken from that same side.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = impl.ColliderAt(other, probeFirst ? index1 : index0);
        if (c && layers::InMask(c->gameObject().Layer(), mask) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

// Common end of the overlap queries and of BoxCast's start test. The caller must have run
// PrepareForQuery, or bodies are tested where they last were.
std::vector<Collider*> Overlap(Impl& impl, btCollisionShape& shape, const Vec3& center, const Quat& orientation,
                               int mask, QueryTriggerInteraction q) {
    // Lives only for this call and is not added to the world. The shape is borrowed and must
    // outlive the test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, SafeRotation(orientation)));
    OverlapCollector collector(impl, &probe, WantsTriggers(impl, q), mask);
    impl.world.contactTest(&probe, collector);
    return collector.found;
}

}  // namespace

// Turns what Bullet reports back into a component. The solid and trigger objects of a body share
// one Body, and the user index selects the list. A negative child means slot 0, an index past the
// end gives null, and a slot whose collider was cleared gives null too, so callers have to check.
Collider* Impl::ColliderAt(const btCollisionObject* object, int childIndex) const {
    const auto* body = object ? static_cast<const Body*>(object->getUserPointer()) : nullptr;
    if (!body) return nullptr;
    const std::vector<Slot>& slots = object->getUserIndex() == kTrigger ? body->triggers : body->solid;
    const size_t i = childIndex < 0 ? 0 : size_t(childIndex);
    return i < slots.size() ? slots[i].collider : nullptr;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    Vec3 dir;
    float length;
    // Refused before PrepareForQuery, so a query that can find nothing does not pay for bringing
    // the world up to date.
    if (!QueryLine(origin, direction, maxDistance, dir, length)) return std::nullopt;
    impl_->PrepareForQuery();
    // A buffer kept by the Impl, overwritten by the next Raycast; the nearest hit is therefore
    // returned as a copy.
    std::vector<RaycastHit>& hits = impl_->rayHits;
    CastRay(*impl_, origin, dir, length, layerMask, WantsTriggers(*impl_, triggers), hits);
    if (hits.empty()) return std::nullopt;
    return *std::min_element(hits.begin(), hits.end(),
                             [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

void PhysicsSystem::RaycastAll(std::vector<RaycastHit>& hits, const Vec3& origin, const Vec3& direction,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the line is checked, so a refused query leaves the caller's buffer empty
    // rather than holding old hits.
    hits.clear();
    Vec3 dir;
    float length;
    if (!QueryLine(origin, direction, maxDistance, dir, length)) return;
    impl_->PrepareForQuery();
    CastRay(*impl_, origin, dir, length, layerMask, WantsTriggers(*impl_, triggers), hits);
    // A ray crosses few colliders: sorted in place.
    SmallStableSort(hits.begin(), hits.end(),
                    [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(hits, origin, direction, maxDistance, layerMask, triggers);
    return hits;
}

std::optional<RaycastHit> PhysicsSystem::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                                 const Quat& orientation, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    Vec3 dir;
    float length;
    // QueryLine checks the centre and direction only; the extents are checked here and the
    // orientation is repaired by SafeRotation.
    if (!QueryLine(center, direction, maxDistance, dir, length) || !Finite(halfExtents)) return std::nullopt;
    impl_->PrepareForQuery();
    const Quat q = SafeRotation(orientation);
    // Negative extents count by size and flat ones are thickened: (-1, 0, 2) becomes (1, 0.0001,
    // 2).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(kMinQueryExtent))));
    box.setMargin(std::min(box.getMargin(), 1e-3f));  // a rounded probe would lag at its corners
    // What the box already overlaps blocks it at once.
    const std::vector<Collider*> start = Overlap(*impl_, box, center, q, layerMask, triggers);
    // The first collider reported is taken, not the deepest. An overlap has no single entry point
    // or surface normal, so the box centre and the reversed direction stand in for them.
    if (!start.empty()) {
        RaycastHit hit;
        hit.collider = Ref<Collider>(start.front());
        hit.rigidbody = Ref<Rigidbody>(start.front()->AttachedRigidbody());
        hit.gameObject = start.front()->gameObject().Handle();
        hit.point = center;
        hit.normal = -dir;
        hit.distance = 0;
        return hit;
    }
    SweepCollector collector(*impl_, WantsTriggers(*impl_, triggers), layerMask, dir, length);
    // The same rotation at both ends makes the sweep a pure translation, which the conversion from
    // fraction to distance depends on.
    impl_->world.convexSweepTest(&box, ToBt(center, q), ToBt(center + dir * length, q), collector, 0);
    return collector.best;
}

std::vector<Collider*> PhysicsSystem::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    impl_->PrepareForQuery();
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(kMinQueryExtent))));
    return Overlap(*impl_, box, center, orientation, layerMask, triggers);
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    impl_->PrepareForQuery();
    // A negative radius counts by its size, and zero is raised to the minimum.
    btSphereShape sphere(std::max(std::abs(radius), kMinQueryExtent));
    return Overlap(*impl_, sphere, center, Quat(1, 0, 0, 0), layerMask, triggers);
}

namespace {

/// The capsule between two cap centres as a Bullet shape along y and the pose that lays it there.
struct CapsuleProbe {
    btCapsuleShape shape;
    Vec3 center;
    Quat rotation;

    // Bullet's capsule height is the distance between the cap centres, without the caps. Points
    // (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2 and centre (0, 1, 0), for a capsule 3
    // tall overall.
    CapsuleProbe(const Vec3& p1, const Vec3& p2, float radius)
        : shape(std::max(std::abs(radius), kMinQueryExtent), glm::length(p2 - p1)),
          center((p1 + p2) * 0.5f),
          rotation(Quat(1, 0, 0, 0)) {
        const float l = glm::length(p2 - p1);
        // When the two points coincide there is no axis to turn to and the division would fail;
        // the identity will do, as the shape is then practically a sphere.
        if (l > 1e-6f) rotation = glm::rotation(Vec3(0, 1, 0), (p2 - p1) / l);
        shape.setMargin(std::min(shape.getMargin(), 1e-3f));
    }
};

}  // namespace

std::optional<RaycastHit> PhysicsSystem::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                                                     const Vec3& direction, float maxDistance, int layerMask,
                                                     QueryTriggerInteraction triggers) {
    Vec3 dir;
    float length;
    // point1 goes in as the origin just to have it checked; the sweep itself starts from the
    // probe's centre.
    if (!QueryLine(point1, direction, maxDistance, dir, length) || !Finite(point2) || !std::isfinite(radius))
        return std::nullopt;
    impl_->PrepareForQuery();
    CapsuleProbe probe(point1, point2, radius);
    // No Overlap pass comes first, unlike BoxCast, so hits come from the sweep alone.
    SweepCollector collector(*impl_, WantsTriggers(*impl_, triggers), layerMask, dir, length);
    impl_->world.convexSweepTest(&probe.shape, ToBt(probe.center, probe.rotation),
                                 ToBt(probe.center + dir * length, probe.rotation), collector, 0);
    return collector.best;
}

std::vector<Collider*> PhysicsSystem::OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                                     int layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius)) return {};
    impl_->PrepareForQuery();
    CapsuleProbe probe(point1, point2, radius);
    return Overlap(*impl_, probe.shape, probe.center, probe.rotation, layerMask, triggers);
}

}  // namespace vantage
