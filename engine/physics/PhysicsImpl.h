#pragma once
// The Bullet side of the physics system (internal to engine/physics).
//
// Every rigid body component owns one Body: a btRigidBody carrying its solid colliders and, when
// it has trigger colliders, a second collision object without contact response that follows it.
// A collider with no rigid body above it gets a static Body of its own. Components register as
// they are enabled; the structure is rebuilt lazily (Flush) before each step, query or body call.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"

namespace vantage {

class GameObject;

namespace physics_detail {

/// Which of a Body's two collision objects a Bullet object is (its user index).
enum Role { kSolid = 0, kTrigger = 1 };

enum class BodyKind { Static, Kinematic, Dynamic };

/// One collider inside a Body's shape.
struct Slot {
    Collider* collider = nullptr;  // cleared as soon as the collider leaves the body
    std::unique_ptr<btCollisionShape> shape;
};

/// What a collider looked like when its body was built; a difference means a rebuild.
struct ColliderLook {
    ColliderShape shape;
    Vec3 center{0};
    Vec3 offsetPosition{0};  // pose relative to the body's object (colliders on descendants)
    Quat offsetRotation{1, 0, 0, 0};
    bool isTrigger = false;
    float friction = 0;
    float bounciness = 0;
    /// Equal but for rounding: a turning object's scale wobbles in the last bits.
    bool Matches(const ColliderLook& o) const;
};

/// How `c` looks now, seen from the object its body belongs to.
ColliderLook LookOf(const Collider& c, const GameObject& bodyObject);

/// The rigid body fields a Body was last set up with.
struct BodyFields {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false, detectCollisions = true;
    int constraints = 0;
    bool operator==(const BodyFields&) const = default;
};

struct Body {
    uint64_t key = 0;  // serial of its rigid body, or of its only collider when static
    ObjectHandle object;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;  // ordered by serial
    BodyKind kind = BodyKind::Static;
    int layer = 0;
    int depth = 0;

    // Built by Rebuild.
    std::vector<Slot> solid, triggers;
    std::vector<ColliderLook> looks;  // parallel to colliders
    std::unique_ptr<btCompoundShape> solidCompound, triggerCompound;
    std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionObject> trigger;
    btTransform solidFrame = btTransform::getIdentity();    // in the object's unscaled frame
    btTransform triggerFrame = btTransform::getIdentity();
    btVector3 unitInertia{1, 1, 1};  // local inertia for a mass of 1
    BodyFields fields;
    bool inWorld = false;
    // The object's pose as last read or written, to tell when someone else moved it.
    bool hasPose = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    // A kinematic body that has not moved for two steps is put to sleep, so Bullet stops working
    // out its speed; moving it wakes it.
    bool movedSinceStep = false;
    int stillSteps = 0;
};

struct ColliderEntry {
    Collider* collider = nullptr;
    Body* body = nullptr;
};

struct JointFields {
    uint64_t connectedSerial = 0;
    bool connectedSet = false;
    Vec3 anchor{0}, axis{0}, swingAxis{0};
    float lowTwist = 0, highTwist = 0, swing1 = 0, swing2 = 0;
    float breakForce = 0, breakTorque = 0;
    bool enableCollision = false;
    bool operator==(const JointFields&) const = default;
};

struct JointEntry {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    Body* own = nullptr;
    Body* connected = nullptr;  // nullptr: held to the world
    JointFields fields;
    // The rest pose: the joint frame in the own object's space and in the connected object's
    // space (or the world's), taken when first built.
    bool hasRest = false;
    btTransform ownFrame = btTransform::getIdentity();
    btTransform connectedFrame = btTransform::getIdentity();
    bool warnedNoBody = false;
};

/// Keeps the layer matrix and the pairing rules in the broadphase.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsSystem::Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// A collider pair that started touching, at least one of them a trigger.
struct TriggerEntry {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

class TriggerTracker {
public:
    TriggerTracker() {
        // Room for a crowd at the triggers, so that a busy step does not grow the lists.
        touching_.reserve(64);
        now_.reserve(64);
        entered_.reserve(16);
    }
    /// Reads the contacts of the last step and returns the pairs that were not touching before
    /// (valid until the next Update).
    const std::vector<TriggerEntry>& Update(btDispatcher& dispatcher, const PhysicsSystem::Impl& impl);
    /// Forgets every pair with this collider (it left the world; coming back is a new entry).
    void Forget(uint64_t colliderSerial);
    void Clear() { touching_.clear(); }

private:
    using Pair = std::pair<uint64_t, uint64_t>;
    // Lists, not sets: a step's pairs are few, and the buffers are kept from step to step.
    std::vector<Pair> touching_, now_;
    std::vector<TriggerEntry> entered_;
};

/// Access to the components' private state for the system.
struct Access {
    static btRigidBody* PreparedBody(const Rigidbody& rb);
    static Vec3& PendingVelocity(Rigidbody& rb);
    static Vec3& PendingAngularVelocity(Rigidbody& rb);
    static std::optional<Vec3>& MovePosition(Rigidbody& rb);
    static std::optional<Quat>& MoveRotation(Rigidbody& rb);
    static void MarkBroken(CharacterJoint& j);
};

/// Bullet fills its contact pools in full when the world is made (4096 of each, 4 MB, by
/// default); past these sizes it allocates, so the pools only need the usual scene's worth.
inline btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

/// Puts Bullet's memory on the block pool (BulletMemory.cpp), once, before Bullet makes anything:
/// the broadphase's tree drops and makes nodes as bodies move, every step.
struct PooledBulletMemory {
    PooledBulletMemory();
};
}  // namespace physics_detail

struct PhysicsSystem::Impl {
    using Body = physics_detail::Body;

    Impl();
    ~Impl();

    physics_detail::PooledBulletMemory pooled;  // first: before every Bullet member
    btDefaultCollisionConfiguration configuration{physics_detail::PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    physics_detail::PairFilter pairFilter;
    physics_detail::TriggerTracker triggers;

    Vec3 gravity{0, -9.81f, 0};
    uint32_t collidingLayers[layers::kCount];  // bit b of row a: layers a and b collide
    bool queriesHitTriggers = true;
    bool matrixChanged = false;

    bool adopted = false;
    bool structureDirty = false;
    bool listsDirty = true;
    bool jointsDetached = false;  // a joint lost its constraint to a rebuild
    std::map<uint64_t, physics_detail::ColliderEntry> colliders;  // by serial
    std::map<uint64_t, Rigidbody*> rigidbodies;                   // by serial
    std::map<uint64_t, std::unique_ptr<Body>> bodies;             // by key
    std::map<uint64_t, physics_detail::JointEntry> joints;        // by serial
    std::set<uint64_t> unassigned;   // colliders waiting for a body
    std::set<uint64_t> dirtyBodies;  // bodies waiting for a rebuild
    // Derived from `bodies`; read them through AllBodies() and DynamicBodies(), which bring them
    // up to date after bodies come and go.
    std::vector<Body*> bodyList;     // every body, by key
    std::vector<Body*> writeOrder;   // dynamic bodies, parents first
    const std::vector<Body*>& AllBodies() {
        if (listsDirty) RefreshLists();
        return bodyList;
    }
    const std::vector<Body*>& DynamicBodies() {
        if (listsDirty) RefreshLists();
        return writeOrder;
    }

    bool LayersCollide(int a, int b) const { return (collidingLayers[a & 31] >> (b & 31)) & 1u; }

    // Structure (BodyBuilder.cpp).
    void Adopt();
    /// Applies every pending registration and rebuild; polls body and joint fields.
    void Flush();
    void FlushStructure();
    void Assign(uint64_t colliderSerial);
    void RemoveColliderFromBody(Body& body, Collider& c);
    Body* FindBody(const Rigidbody& rb);
    void Rebuild(Body& body);
    void DestroyBody(Body& body);
    void AddToWorld(Body& body);
    void RemoveFromWorld(Body& body);
    void ApplyProperties(Body& body);
    void RefreshLists();

    // Keeping bodies and transforms in step (BodySync.cpp).
    /// Picks up changed rigid body fields (kinematic switch, mass, drag...).
    void ApplyFields(Body& body);
    /// Moves the body to its transform where the transform was moved; rebuilds changed shapes.
    void SyncIn(Body& body);
    void SyncAll();
    /// Writes dynamic bodies back to their transforms after a step.
    void WriteBack();
    /// Puts kinematic bodies that stood still to sleep.
    void RestStillKinematics();
    bool CollidersChanged(const Body& body) const;

    // Joints (JointSolver.cpp).
    void BuildJoints();
    void DetachJoints(const Body& body);
    void RemoveConstraint(physics_detail::JointEntry& j);
    void CheckBreaks();

    // Trigger reports (TriggerTracker.cpp).
    void DeliverTriggerEntries(const std::vector<physics_detail::TriggerEntry>& entries);
    /// Tells every active component of the receiver's object (and of its rigid body's object)
    /// that `other` came in.
    void DeliverTriggerEntry(const Ref<Collider>& receiver, const Ref<Collider>& other);
    std::vector<Ref<Component>> triggerListeners;  // a delivery's copy of an object's components
    // Queries' working lists, kept from query to query (PhysicsQueries.cpp).
    std::vector<const btCollisionObject*> rayCandidates;
    std::vector<RaycastHit> rayHits;

    /// The collider behind a Bullet object and child index, or nullptr.
    Collider* ColliderAt(const btCollisionObject* object, int childIndex) const;
    /// Flush and sync: what a query needs to see the scene as it is now.
    void PrepareForQuery();
};

}  // namespace vantage
