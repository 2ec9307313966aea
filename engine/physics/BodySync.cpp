// Keeping bodies and transforms in step: static and kinematic bodies follow their transforms
// before a step; dynamic bodies write their transforms after it.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;
using Impl = PhysicsSystem::Impl;

void Impl::ApplyFields(Body& body) {
    if (!body.rigidbody || !body.rigid) return;
    const Rigidbody& rb = *body.rigidbody;
    const BodyFields now{rb.mass, rb.drag, rb.angularDrag, rb.useGravity, rb.isKinematic, rb.detectCollisions,
                         rb.constraints};
    if (now == body.fields) return;
    const bool kindChanged = now.isKinematic != body.fields.isKinematic;
    const bool refilter = kindChanged || now.detectCollisions != body.fields.detectCollisions;
    body.fields = now;
    if (refilter) RemoveFromWorld(body);
    if (kindChanged) {
        body.kind = now.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        listsDirty = true;
        // A body let go (a ragdoll switched on) starts from the pose its transform has now, at
        // rest, not from where the last step left it.
        if (GameObject* o = body.object.Get()) {
            const Transform& t = o->transform();
            body.position = t.Position();
            body.rotation = t.Rotation();
            body.hasPose = true;
            const btTransform pose = ToBt(body.position, body.rotation);
            body.rigid->setWorldTransform(pose * body.solidFrame);
            body.rigid->setInterpolationWorldTransform(pose * body.solidFrame);
            if (body.trigger) body.trigger->setWorldTransform(pose * body.triggerFrame);
        }
        body.rigid->setLinearVelocity(btVector3(0, 0, 0));
        body.rigid->setAngularVelocity(btVector3(0, 0, 0));
        body.rigid->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body.rigid->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        body.rigid->clearForces();
    }
    ApplyProperties(body);
    if (refilter) AddToWorld(body);
}

namespace {

bool Close(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)}); }
bool Close(const Vec3& a, const Vec3& b) { return Close(a.x, b.x) && Close(a.y, b.y) && Close(a.z, b.z); }

}  // namespace

bool ColliderLook::Matches(const ColliderLook& o) const {
    return shape.type == o.shape.type && shape.axis == o.shape.axis && Close(shape.halfExtents, o.shape.halfExtents) &&
           Close(shape.radius, o.shape.radius) && Close(shape.height, o.shape.height) && center == o.center &&
           Close(offsetPosition, o.offsetPosition) && std::abs(glm::dot(offsetRotation, o.offsetRotation)) > 1 - 1e-6f &&
           isTrigger == o.isTrigger && friction == o.friction && bounciness == o.bounciness;
}

bool Impl::CollidersChanged(const Body& body) const {
    const GameObject* o = body.object.Get();
    if (!o) return false;
    if (body.looks.size() != body.colliders.size()) return true;
    for (size_t i = 0; i < body.colliders.size(); ++i)
        if (!LookOf(*body.colliders[i], *o).Matches(body.looks[i])) return true;
    return false;
}

void Impl::SyncIn(Body& body) {
    GameObject* o = body.object.Get();
    if (!o) return;
    Transform& t = o->transform();
    bool sweep = false;
    if (body.rigidbody) {
        auto& movePosition = Access::MovePosition(*body.rigidbody);
        auto& moveRotation = Access::MoveRotation(*body.rigidbody);
        if (movePosition || moveRotation) {
            if (movePosition) t.SetPosition(*movePosition);
            if (moveRotation) t.SetRotation(*moveRotation);
            movePosition.reset();
            moveRotation.reset();
            sweep = body.kind == BodyKind::Kinematic;
        }
    }
    if (CollidersChanged(body)) {
        Rebuild(body);
        return;
    }
    if (o->Layer() != body.layer) {
        body.layer = o->Layer();
        if (body.inWorld) {
            RemoveFromWorld(body);
            AddToWorld(body);
        }
    }
    const Vec3 p = t.Position();
    const Quat q = t.Rotation();
    if (body.hasPose && p == body.position && q == body.rotation) return;
    body.hasPose = true;
    body.position = p;
    body.rotation = q;
    const btTransform pose = ToBt(p, q);
    body.movedSinceStep = true;
    if (body.rigid) {
        const btTransform w = pose * body.solidFrame;
        if (body.kind == BodyKind::Kinematic && body.rigid->getActivationState() == ISLAND_SLEEPING)
            body.rigid->forceActivationState(DISABLE_DEACTIVATION);
        body.rigid->setWorldTransform(w);
        // A moved transform is a teleport; only MovePosition gives a kinematic body the speed
        // of its move (so that it pushes what it meets).
        if (!sweep) body.rigid->setInterpolationWorldTransform(w);
        if (body.kind == BodyKind::Dynamic) body.rigid->activate(true);
        if (body.inWorld) world.updateSingleAabb(body.rigid.get());
    }
    if (body.trigger) {
        body.trigger->setWorldTransform(pose * body.triggerFrame);
        if (body.inWorld) world.updateSingleAabb(body.trigger.get());
    }
}

void Impl::SyncAll() {
    for (Body* b : AllBodies()) SyncIn(*b);
}

void Impl::RestStillKinematics() {
    for (Body* b : AllBodies()) {
        if (b->kind != BodyKind::Kinematic || !b->rigid) continue;
        if (b->movedSinceStep) {
            b->stillSteps = 0;
        } else if (++b->stillSteps == 2) {
            // One still step lets Bullet see its speed drop to zero; then it can rest.
            b->rigid->forceActivationState(ISLAND_SLEEPING);
        }
        b->movedSinceStep = false;
    }
}

void Impl::WriteBack() {
    std::vector<Body*> written;
    for (Body* b : DynamicBodies()) {
        if (!b->rigid || b->kind != BodyKind::Dynamic) continue;
        GameObject* o = b->object.Get();
        if (!o) continue;
        Transform& t = o->transform();
        // A sleeping body is written only when something above it moved its transform.
        if (!b->rigid->isActive() && b->hasPose && t.Position() == b->position && t.Rotation() == b->rotation)
            continue;
        const btTransform objectPose = b->rigid->getWorldTransform() * b->solidFrame.inverse();
        t.SetPositionAndRotation(FromBt(objectPose.getOrigin()), glm::normalize(FromBt(objectPose.getRotation())));
        if (b->trigger) {
            b->trigger->setWorldTransform(objectPose * b->triggerFrame);
            if (b->inWorld) world.updateSingleAabb(b->trigger.get());
        }
        written.push_back(b);
    }
    // Read back what the transforms report (not what was written: the local pose is derived
    // through the parent), so that the next comparison only sees real moves.
    for (Body* b : written) {
        const Transform& t = b->object.Get()->transform();
        b->position = t.Position();
        b->rotation = t.Rotation();
        b->hasPose = true;
    }
}

}  // namespace vantage
