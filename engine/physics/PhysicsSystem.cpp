/*
 * Keeps a Bullet world in step with the collider, rigidbody and joint components and advances it
 * once per fixed step. Enabling a component mostly just records it under its serial and marks the
 * structure dirty; bodies and constraints are brought up to date by a later flush, from a step, a
 * query, a count or Access::PreparedBody. Disabling takes effect at once, since the maps hold raw
 * component pointers. The state is shared through Impl, which the queries use as well.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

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

PhysicsSystem::Impl::Impl() {
    // One row of bits per layer; with every bit set, each pair of layers collides until told
    // otherwise.
    std::fill(std::begin(collidingLayers), std::end(collidingLayers), ~0u);
    // The filter reads its settings through this pointer, so it is set before the world receives
    // the filter.
    pairFilter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(ToBt(gravity));
    // Static bodies only move when their transform does; those get their box updated then.
    world.setForceUpdateAllAabbs(false);
}

PhysicsSystem::Impl::~Impl() {
    // Constraints refer to bodies, so they go first. Both leave the world before the maps free
    // them, or Bullet would be left with dangling pointers.
    for (auto& [serial, j] : joints) RemoveConstraint(j);
    for (auto& [key, body] : bodies) RemoveFromWorld(*body);
    joints.clear();
    bodies.clear();
}

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    if (Runtime* r = Runtime::Current()) r->RemoveSystem(this);
}

PhysicsSystem* PhysicsSystem::Current() {
    Runtime* r = Runtime::Current();
    return r ? r->FindSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::OnFixedStep(float dt) {
    Impl& m = *impl_;
    // The order matters: pending structure changes are applied first, so that syncing works on
    // bodies that exist, and both precede the simulation.
    m.Flush();
    m.SyncAll();
    if (m.jointsDetached) m.BuildJoints();  // a shape changed under a joint
    // With zero substeps allowed, Bullet advances by exactly dt in one step instead of
    // accumulating time. When dt is 0 only the simulation is skipped; syncing, write-back and
    // trigger entries still run.
    if (dt > 0) m.world.stepSimulation(dt, 0, dt);
    m.RestStillKinematics();
    m.CheckBreaks();
    m.WriteBack();
    // Comes after WriteBack, so whatever receives the entries finds the transforms of this step.
    m.DeliverTriggerEntries(m.triggers.Update(m.dispatcher, m));
}

void PhysicsSystem::SyncTransforms() { impl_->PrepareForQuery(); }

Vec3 PhysicsSystem::Gravity() const { return impl_->gravity; }

void PhysicsSystem::SetGravity(const Vec3& gravity) {
    impl_->gravity = gravity;
    impl_->world.setGravity(ToBt(gravity));
    // Bullet does not move sleeping bodies, so one at rest would ignore the new gravity until
    // something woke it.
    for (Impl::Body* b : impl_->AllBodies())
        if (b->rigid && b->kind == BodyKind::Dynamic) b->rigid->activate(true);
}

void PhysicsSystem::SetIgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Layers out of range are ignored without a message; they would index past the rows or shift
    // too far.
    if (layerA < 0 || layerA >= layers::kCount || layerB < 0 || layerB >= layers::kCount) return;
    uint32_t* rows = impl_->collidingLayers;
    const uint32_t before = rows[layerA];
    if (ignore) {
        // The matrix is kept symmetric. Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in
        // row 5, so a lookup gives the same answer in either order.
        rows[layerA] &= ~(1u << layerB);
        rows[layerB] &= ~(1u << layerA);
    } else {
        rows[layerA] |= 1u << layerB;
        rows[layerB] |= 1u << layerA;
    }
    // As the rows mirror each other, comparing one is enough. Setting a pair to what it already
    // was does not raise the flag.
    if (rows[layerA] != before) impl_->matrixChanged = true;
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= layers::kCount || layerB < 0 || layerB >= layers::kCount) return false;
    return !impl_->LayersCollide(layerA, layerB);
}

bool PhysicsSystem::QueriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsSystem::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

int PhysicsSystem::BodyCount() {
    // Flushing first counts components enabled since the last step.
    impl_->Flush();
    return int(impl_->bodies.size());
}

int PhysicsSystem::JointCount() {
    impl_->Flush();
    // A joint can be registered without a constraint, and such joints are left out.
    return int(std::count_if(impl_->joints.begin(), impl_->joints.end(),
                             [](const auto& e) { return e.second.constraint != nullptr; }));
}

// ---- registration -------------------------------------------------------------------------

void PhysicsSystem::OnColliderEnabled(Collider& c) {
    // The collider gets no body yet; being in `unassigned` is what makes the next flush find one
    // for it.
    Impl& m = *impl_;
    m.colliders[c.Serial()].collider = &c;
    m.unassigned.insert(c.Serial());
    m.structureDirty = true;
}

void PhysicsSystem::OnColliderDisabled(Collider& c) {
    Impl& m = *impl_;
    auto it = m.colliders.find(c.Serial());
    if (it == m.colliders.end()) return;
    // The body is reached through the map entry, so this has to happen before the entry is erased.
    if (it->second.body) m.RemoveColliderFromBody(*it->second.body, c);
    m.colliders.erase(it);
    m.unassigned.erase(c.Serial());
    m.triggers.Forget(c.Serial());
    m.structureDirty = true;
}

void PhysicsSystem::OnRigidbodyEnabled(Rigidbody& rb) {
    Impl& m = *impl_;
    // Enabling twice must not replace the existing body.
    if (m.rigidbodies.count(rb.Serial())) return;
    // An object gets one body only, and the Rigidbody registered first keeps it. The ignored one
    // is left out of both maps.
    for (Rigidbody* other : rb.gameObject().GetComponents<Rigidbody>())
        if (other != &rb && m.rigidbodies.count(other->Serial())) {
            Log::Warningf("\"{}\" has two Rigidbody components; the second one is ignored", rb.gameObject().Path());
            return;
        }
    m.rigidbodies[rb.Serial()] = &rb;
    auto body = std::make_unique<Impl::Body>();
    body->key = rb.Serial();
    body->object = rb.gameObject().Handle();
    body->rigidbody = &rb;
    body->kind = rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    m.bodies[rb.Serial()] = std::move(body);
    m.dirtyBodies.insert(rb.Serial());
    // Colliders below it now belong to it (unless a nearer body holds them; Assign decides).
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (m.colliders.count(c->Serial())) m.unassigned.insert(c->Serial());
    m.structureDirty = true;
    m.listsDirty = true;
}

void PhysicsSystem::OnRigidbodyDisabled(Rigidbody& rb) {
    Impl& m = *impl_;
    auto it = m.bodies.find(rb.Serial());
    // A Rigidbody that was ignored as the second on its object has no body, so this part is passed
    // over.
    if (it != m.bodies.end()) {
        Impl::Body& body = *it->second;
        for (Collider* c : body.colliders) {
            auto e = m.colliders.find(c->Serial());
            if (e != m.colliders.end()) e->second.body = nullptr;
            // Back among the unassigned, the colliders are given a new place at the next flush.
            m.unassigned.insert(c->Serial());
        }
        body.colliders.clear();
        // The slots are emptied rather than removed, so their indices still match the compound's
        // children and ColliderAt answers null for them.
        for (Slot& s : body.solid) s.collider = nullptr;
        for (Slot& s : body.triggers) s.collider = nullptr;
        m.DestroyBody(body);
    }
    m.rigidbodies.erase(rb.Serial());
    // These live on the component and outlast the body; left alone, an old velocity could carry
    // over to the next enable.
    Access::PendingVelocity(rb) = Vec3(0);
    Access::PendingAngularVelocity(rb) = Vec3(0);
    m.structureDirty = true;
}

void PhysicsSystem::OnJointEnabled(CharacterJoint& j) {
    // Registers the joint only; its constraint needs bodies, which may not be built yet.
    impl_->joints[j.Serial()].joint = &j;
    impl_->structureDirty = true;
}

void PhysicsSystem::OnJointDisabled(CharacterJoint& j) {
    auto it = impl_->joints.find(j.Serial());
    if (it == impl_->joints.end()) return;
    // The constraint has to leave the world before its entry, which holds it, is erased.
    impl_->RemoveConstraint(it->second);
    impl_->joints.erase(it);
}

// ---- access for the components --------------------------------------------------------------

btRigidBody* Access::PreparedBody(const Rigidbody& rb) {
    PhysicsSystem* sys = PhysicsSystem::Current();
    if (!sys) return nullptr;
    PhysicsSystem::Impl& m = sys->GetImpl();
    // Flushes only if something is pending, so repeated property access stays cheap. Returns null
    // without a physics system or without a body for this component.
    if (!m.adopted || m.structureDirty || !m.dirtyBodies.empty() || m.matrixChanged) m.FlushStructure();
    Body* body = m.FindBody(rb);
    if (!body) return nullptr;
    // Runs on each call, so fields changed on the component are applied before the caller uses the
    // Bullet body.
    m.ApplyFields(*body);
    return body->rigid.get();
}

// These return references so the physics code can reset the component's private values as well as
// read them.
Vec3& Access::PendingVelocity(Rigidbody& rb) { return rb.pendingVelocity_; }
Vec3& Access::PendingAngularVelocity(Rigidbody& rb) { return rb.pendingAngularVelocity_; }
std::optional<Vec3>& Access::MovePosition(Rigidbody& rb) { return rb.movePosition_; }
std::optional<Quat>& Access::MoveRotation(Rigidbody& rb) { return rb.moveRotation_; }
void Access::MarkBroken(CharacterJoint& j) { j.broken_ = true; }

}  // namespace vantage
