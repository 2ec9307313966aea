// Turning the registered components into Bullet bodies.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;
using Impl = PhysicsSystem::Impl;

namespace {

constexpr float kMinExtent = 1e-4f;
// Bullet reads mass 0 as immovable, so a dynamic body gets at least this much.
constexpr float kMinMass = 1e-4f;

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    switch (s.type) {
    case ColliderShape::Type::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
    case ColliderShape::Type::Capsule: {
        const float r = std::max(s.radius, kMinExtent);
        // Bullet wants the length between the cap centres, while height includes both caps: height
        // 2 and radius 0.5 give 1. A height below the diameter gives 0, which is a sphere.
        const float straight = std::max(s.height - 2 * r, 0.0f);
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    case ColliderShape::Type::Box:
    default:
        return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vec3(kMinExtent))));
    }
}

// Serves as the weight of a part when Rebuild looks for the centre of mass, so all parts count as
// equally dense.
float Volume(const ColliderShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.type) {
    case ColliderShape::Type::Sphere: return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ColliderShape::Type::Capsule: {
        const float straight = std::max(s.height - 2 * s.radius, 0.0f);
        // A cylinder plus the two caps, which together make one sphere. Radius 0.5 and height 2
        // give pi * 0.25 * (1 + 0.667), about 1.31.
        return kPi * s.radius * s.radius * (straight + 4.0f / 3.0f * s.radius);
    }
    case ColliderShape::Type::Box:
    default: return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    }
}

// Counts the ancestors, 0 for a root; RefreshLists sorts by it.
int Depth(const GameObject& o) {
    int d = 0;
    for (const Transform* t = o.transform().Parent(); t; t = t->Parent()) ++d;
    return d;
}

}  // namespace

// Records what a collider contributed to its body. CollidersChanged takes a new look and compares
// it with the stored one, and a difference leads to a Rebuild.
ColliderLook physics_detail::LookOf(const Collider& c, const GameObject& bodyObject) {
    ColliderLook look;
    const Transform& t = c.transform();
    look.shape = c.Shape(WorldScale(t.LocalToWorld()));
    look.center = c.center;
    look.isTrigger = c.isTrigger;
    look.friction = c.friction;
    look.bounciness = c.bounciness;
    if (&c.gameObject() != &bodyObject) {
        const Transform& bt = bodyObject.transform();
        const Quat inv = glm::inverse(bt.Rotation());
        // Measured in the body object's frame, so moving the whole body leaves the look alone
        // while moving a child collider against its body changes it.
        look.offsetPosition = inv * (t.Position() - bt.Position());
        look.offsetRotation = inv * t.Rotation();
    }
    return look;
}

void Impl::Adopt() {
    adopted = true;
    Runtime* r = Runtime::Current();
    if (!r) return;
    PhysicsSystem* self = nullptr;
    // The enable callbacks belong to the PhysicsSystem, not to this Impl, so the system that owns
    // it is searched for first.
    for (System* s : r->Systems())
        if (auto* p = dynamic_cast<PhysicsSystem*>(s); p && &p->GetImpl() == this) self = p;
    if (!self) return;
    // Components enabled before this system joined the runtime.
    World& w = r->GetWorld();
    for (Rigidbody* rb : w.FindObjectsOfType<Rigidbody>())
        if (rb->IsActiveAndEnabled()) self->OnRigidbodyEnabled(*rb);
    for (Collider* c : w.FindObjectsOfType<Collider>())
        if (c->IsActiveAndEnabled() && !colliders.count(c->Serial())) self->OnColliderEnabled(*c);
    for (CharacterJoint* j : w.FindObjectsOfType<CharacterJoint>())
        if (j->IsActiveAndEnabled() && !joints.count(j->Serial())) self->OnJointEnabled(*j);
}

void Impl::FlushStructure() {
    if (!adopted) Adopt();
    if (matrixChanged) {
        matrixChanged = false;
        // Pairs the broadphase already holds were filtered with the old matrix.
        for (auto& [key, body] : bodies)
            if (body->inWorld) {
                RemoveFromWorld(*body);
                AddToWorld(*body);
            }
    }
    // Assignments may create or empty bodies; rebuilds read the assignments.
    const std::vector<uint64_t> pending(unassigned.begin(), unassigned.end());
    unassigned.clear();
    for (uint64_t serial : pending) Assign(serial);
    // The loop runs over a copy because DestroyBody erases from dirtyBodies. It comes after the
    // assignments, which add keys to the set.
    const std::vector<uint64_t> dirty(dirtyBodies.begin(), dirtyBodies.end());
    dirtyBodies.clear();
    for (uint64_t key : dirty) {
        auto it = bodies.find(key);
        if (it == bodies.end()) continue;
        Body& body = *it->second;
        // A body with a Rigidbody is kept even without colliders; Rebuild gives it a placeholder
        // shape.
        if (!body.rigidbody && body.colliders.empty())
            DestroyBody(body);
        else
            Rebuild(body);
    }
    structureDirty = false;
}

// Joints come last because Rebuild and DestroyBody detach them, and the fields need the Bullet
// bodies that the first step makes.
void Impl::Flush() {
    FlushStructure();
    for (Body* b : AllBodies()) ApplyFields(*b);
    BuildJoints();
}

void Impl::PrepareForQuery() {
    // Queries need the shapes and poses; body fields and joints wait for the step.
    FlushStructure();
    SyncAll();
}

Impl::Body* Impl::FindBody(const Rigidbody& rb) {
    auto it = bodies.find(rb.Serial());
    return it == bodies.end() ? nullptr : it->second.get();
}

void Impl::Assign(uint64_t serial) {
    auto it = colliders.find(serial);
    if (it == colliders.end()) return;
    ColliderEntry& entry = it->second;
    Collider& c = *entry.collider;
    // The nearest registered rigid body on the collider's object or above it.
    Rigidbody* owner = nullptr;
    // A Rigidbody that is not registered is passed over, and the walk goes on to the parents.
    for (const Transform* t = &c.transform(); t && !owner; t = t->Parent())
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rigidbodies.count(rb->Serial())) {
                owner = rb;
                break;
            }
    // Without an owner the collider forms a static body of its own under its own serial; FindBody
    // relies on the owner's serial being the key otherwise.
    const uint64_t key = owner ? owner->Serial() : c.Serial();
    if (entry.body && entry.body->key == key) {
        dirtyBodies.insert(key);
        return;
    }
    // Leaving the old body marks it dirty, so the same flush rebuilds it without this collider, or
    // destroys it if it is left with neither collider nor Rigidbody.
    if (entry.body) RemoveColliderFromBody(*entry.body, c);
    auto& slot = bodies[key];
    if (!slot) {
        slot = std::make_unique<Body>();
        slot->key = key;
        slot->object = c.gameObject().Handle();
        slot->kind = BodyKind::Static;
        listsDirty = true;
    }
    Body& body = *slot;
    // Sorted by serial, so the order does not depend on when colliders were assigned. Rebuild
    // takes the friction from the first solid one, and CollidersChanged pairs colliders with looks
    // by index.
    auto pos = std::lower_bound(body.colliders.begin(), body.colliders.end(), &c,
                                [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
    body.colliders.insert(pos, &c);
    entry.body = &body;
    dirtyBodies.insert(key);
}

void Impl::RemoveColliderFromBody(Body& body, Collider& c) {
    body.colliders.erase(std::remove(body.colliders.begin(), body.colliders.end(), &c), body.colliders.end());
    // The shapes stay in their slots because the Bullet object still uses them until the rebuild;
    // just the pointer to the collider is cleared.
    for (Slot& s : body.solid)
        if (s.collider == &c) s.collider = nullptr;
    for (Slot& s : body.triggers)
        if (s.collider == &c) s.collider = nullptr;
    auto e = colliders.find(c.Serial());
    if (e != colliders.end() && e->second.body == &body) e->second.body = nullptr;
    dirtyBodies.insert(body.key);
    structureDirty = true;
}

// Joints and the world let go of the Bullet objects before the map entry, which owns the body, is
// erased.
void Impl::DestroyBody(Body& body) {
    DetachJoints(body);
    RemoveFromWorld(body);
    for (Collider* c : body.colliders) {
        auto e = colliders.find(c->Serial());
        if (e != colliders.end() && e->second.body == &body) e->second.body = nullptr;
    }
    dirtyBodies.erase(body.key);
    bodies.erase(body.key);  // body is gone from here on
    // The cached lists hold raw pointers to bodies and must be made again before their next use.
    listsDirty = true;
}

// inWorld makes this and AddToWorld harmless to repeat. Taking a body out and adding it again also
// makes Bullet filter its pairs afresh.
void Impl::RemoveFromWorld(Body& body) {
    if (!body.inWorld) return;
    if (body.rigid) world.removeRigidBody(body.rigid.get());
    if (body.trigger) world.removeCollisionObject(body.trigger.get());
    body.inWorld = false;
}

void Impl::AddToWorld(Body& body) {
    if (body.inWorld) return;
    // The pair filter decides who meets whom; every object sits in one group.
    if (body.rigid) world.addRigidBody(body.rigid.get(), 1, -1);
    if (body.trigger) world.addCollisionObject(body.trigger.get(), 1, -1);
    body.inWorld = true;
}

// Makes the Bullet objects anew from the colliders and the Rigidbody as they are now, carrying
// over the motion of a dynamic body. Both FlushStructure and SyncIn come here. Joints are detached
// on the way and wait for BuildJoints.
void Impl::Rebuild(Body& body) {
    GameObject* object = body.object.Get();
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    bool keepMotion = false;
    // The kind is still the one from the last build here; it is updated further down.
    if (body.rigid && body.kind == BodyKind::Dynamic) {
        velocity = body.rigid->getLinearVelocity();
        spin = body.rigid->getAngularVelocity();
        keepMotion = true;
    } else if (body.rigidbody && !body.rigid) {
        // Before the first build there is no Bullet body to hold a velocity, so the values kept
        // with the Rigidbody are used.
        velocity = ToBt(Access::PendingVelocity(*body.rigidbody));
        spin = ToBt(Access::PendingAngularVelocity(*body.rigidbody));
        keepMotion = true;
    }
    // Users go before what they use: joints and world first, then the Bullet objects, then the
    // compounds, and the child shapes with their slots.
    DetachJoints(body);
    RemoveFromWorld(body);
    body.rigid.reset();
    body.trigger.reset();
    body.solidCompound.reset();
    body.triggerCompound.reset();
    body.placeholder.reset();
    body.solid.clear();
    body.triggers.clear();
    body.looks.clear();
    // The object is gone, so the body stays empty and out of the world.
    if (!object) return;

    const Transform& t = object->transform();
    const Vec3 objectPosition = t.Position();
    const Quat objectRotation = t.Rotation();
    const btTransform objectPose = ToBt(objectPosition, objectRotation);
    const btTransform toObject = objectPose.inverse();
    body.layer = object->Layer();
    body.depth = Depth(*object);
    body.kind = !body.rigidbody ? BodyKind::Static
                                : (body.rigidbody->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic);

    struct Part {
        Collider* collider;
        ColliderShape shape;
        btTransform local;  // in the body object's unscaled frame
    };
    std::vector<Part> solids, triggerParts;
    for (Collider* c : body.colliders) {
        const Transform& ct = c->transform();
        const Mat4 m = ct.LocalToWorld();
        Part p{c, c->Shape(WorldScale(m)), btTransform::getIdentity()};
        // The centre goes through the full matrix, scale included, and back into the body's frame.
        // With the body at (5,0,0), a child at (5,1,0) scaled by 2 and a centre of (0,0.5,0), the
        // world point is (5,2,0) and the local one (0,2,0), if nothing is turned.
        p.local = toObject * ToBt(Vec3(m * Vec4(c->center, 1)), ct.Rotation());
        (c->isTrigger ? triggerParts : solids).push_back(p);
        body.looks.push_back(LookOf(*c, *object));
    }

    // The solid shape sits at its centre of mass; one collider without a turn needs no compound.
    auto build = [](std::vector<Part>& parts, btTransform& frame, std::vector<Slot>& slots,
                    std::unique_ptr<btCompoundShape>& compound, bool centreOnVolume) -> btCollisionShape* {
        if (parts.empty()) return nullptr;
        if (parts.size() == 1) {
            frame = parts[0].local;
            slots.push_back({parts[0].collider, MakeShape(parts[0].shape)});
            return slots.back().shape.get();
        }
        btVector3 centre(0, 0, 0);
        // Volumes 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3, and the children then
        // sit at -3 and 1. Triggers have no mass to balance, so several of them keep the object's
        // origin as their frame.
        if (centreOnVolume) {
            float total = 0;
            for (const Part& p : parts) {
                // The floor keeps the total above zero when the parts have no volume.
                const float v = std::max(Volume(p.shape), 1e-9f);
                centre += p.local.getOrigin() * v;
                total += v;
            }
            centre /= total;
        }
        frame = btTransform(btQuaternion::getIdentity(), centre);
        compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
        const btTransform toFrame = frame.inverse();
        for (const Part& p : parts) {
            slots.push_back({p.collider, MakeShape(p.shape)});
            // A Bullet compound does not own its children; the slots do, and must outlive it.
            compound->addChildShape(toFrame * p.local, slots.back().shape.get());
        }
        return compound.get();
    };

    body.solidFrame = btTransform::getIdentity();
    body.triggerFrame = btTransform::getIdentity();
    btCollisionShape* solidShape = build(solids, body.solidFrame, body.solid, body.solidCompound, true);
    btCollisionShape* triggerShape =
        build(triggerParts, body.triggerFrame, body.triggers, body.triggerCompound, false);

    if (solidShape || body.rigidbody) {
        if (!solidShape) {
            // A rigid body with only triggers (or nothing) still moves; the pair filter keeps
            // this stand-in shape out of every contact and queries skip it.
            body.placeholder = std::make_unique<btSphereShape>(0.1f);
            solidShape = body.placeholder.get();
        }
        btVector3 unit(0, 0, 0);
        // Inertia grows in proportion to mass, so it is stored for mass 1 and multiplied in
        // ApplyProperties. A change of mass then needs no rebuild.
        solidShape->calculateLocalInertia(1, unit);
        body.unitInertia = unit;
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, solidShape, btVector3(0, 0, 0));
        // Bullet's pose is that of the solid frame, not of the object; WriteBack undoes this with
        // the inverse frame.
        info.m_startWorldTransform = objectPose * body.solidFrame;
        if (!solids.empty()) {
            // A Bullet body has one friction and one restitution, so the first solid collider
            // speaks for all of them.
            info.m_friction = solids.front().collider->friction;
            info.m_restitution = solids.front().collider->bounciness;
        }
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setUserPointer(&body);
        body.rigid->setUserIndex(kSolid);
    }
    if (triggerShape) {
        body.trigger = std::make_unique<btCollisionObject>();
        body.trigger->setCollisionShape(triggerShape);
        body.trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                        btCollisionObject::CF_KINEMATIC_OBJECT);
        body.trigger->setActivationState(DISABLE_DEACTIVATION);
        body.trigger->setWorldTransform(objectPose * body.triggerFrame);
        body.trigger->setUserPointer(&body);
        // Both Bullet objects point to the same Body; the user index tells them apart.
        body.trigger->setUserIndex(kTrigger);
    }
    if (body.rigidbody) {
        const Rigidbody& rb = *body.rigidbody;
        // ApplyFields compares against this copy to find later edits of the Rigidbody.
        body.fields = {rb.mass, rb.drag, rb.angularDrag, rb.useGravity, rb.isKinematic, rb.detectCollisions,
                       rb.constraints};
    }
    ApplyProperties(body);
    // A body that has just turned kinematic drops the motion saved above.
    if (body.rigid && body.kind == BodyKind::Dynamic && keepMotion) {
        body.rigid->setLinearVelocity(velocity);
        body.rigid->setAngularVelocity(spin);
    }
    if (body.rigidbody) {
        Access::PendingVelocity(*body.rigidbody) = Vec3(0);
        Access::PendingAngularVelocity(*body.rigidbody) = Vec3(0);
    }
    AddToWorld(body);
    body.hasPose = true;
    // Storing the pose used here keeps SyncIn from taking the new body for one that was moved.
    body.position = objectPosition;
    body.rotation = objectRotation;
    listsDirty = true;
}

// Needs the kind, fields and unitInertia to be up to date. ApplyFields calls it too, after taking
// the body out of the world if its kind changed.
void Impl::ApplyProperties(Body& body) {
    btRigidBody* rb = body.rigid.get();
    if (!rb) return;
    const BodyFields& f = body.fields;
    int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    switch (body.kind) {
    case BodyKind::Static:
        rb->setMassProps(0, btVector3(0, 0, 0));
        rb->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        break;
    case BodyKind::Kinematic:
        rb->setMassProps(0, btVector3(0, 0, 0));
        // Comes after setMassProps, which marks a body of mass 0 as static; the flags saved
        // earlier replace that mark.
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->forceActivationState(DISABLE_DEACTIVATION);
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        break;
    case BodyKind::Dynamic: {
        const float mass = std::max(f.mass, kMinMass);
        rb->setCollisionFlags(flags);
        rb->setMassProps(mass, body.unitInertia * mass);
        // The plain setter would not leave DISABLE_DEACTIVATION, which a formerly kinematic body
        // still has.
        rb->forceActivationState(ACTIVE_TAG);
        rb->setDeactivationTime(0);
        break;
    }
    }
    // The world-space inertia is derived from the mass properties and the rotation, so it is
    // worked out again here.
    rb->updateInertiaTensor();
    // Drag d per second keeps exp(-d) of the speed each second, as Bullet's damping counts it.
    rb->setDamping(1 - std::exp(-std::max(f.drag, 0.0f)), 1 - std::exp(-std::max(f.angularDrag, 0.0f)));
    if (body.kind == BodyKind::Dynamic && f.useGravity) {
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet turns the acceleration into a force by the body's mass, so the mass has to be set
        // first.
        rb->setGravity(ToBt(gravity));
    } else {
        // Without this flag, adding the body to the world would give it the world's gravity again.
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    using namespace RigidbodyConstraints;
    const int c = f.constraints;
    // A factor of 0 blocks that axis: FreezePositionY alone gives (1, 0, 1).
    rb->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
    rb->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
}

void Impl::RefreshLists() {
    listsDirty = false;
    bodyList.clear();
    writeOrder.clear();
    for (auto& [key, body] : bodies) {
        bodyList.push_back(body.get());
        if (body->kind == BodyKind::Dynamic) writeOrder.push_back(body.get());
    }
    // Parents are written before their children, because setting a parent's transform also moves
    // the children. A child written later ends at its own simulated pose.
    std::stable_sort(writeOrder.begin(), writeOrder.end(),
                     [](const Body* a, const Body* b) { return a->depth < b->depth; });
}

}  // namespace vantage
