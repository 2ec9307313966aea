#pragma once
// A runtime with a physics system, stepped in whole fixed steps, and builders for small scenes.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace vantage::test {

struct PhysicsFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;

    Runtime runtime;
    PhysicsSystem physics;
    World& world = runtime.GetWorld();

    PhysicsFixture() {
        runtime.GetClock().fixedDeltaTime = kStep;
        runtime.AddSystem(&physics);
    }

    /// Frames of one fixed step each.
    void Steps(int n) { runtime.RunFrames(n, kStep); }
    void Seconds(float s) { Steps(int(s / kStep + 0.5f)); }

    GameObject* Object(const char* name, const Vec3& position, Transform* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->transform().SetPosition(position);
        return o;
    }
    BoxCollider* Box(const char* name, const Vec3& position, const Vec3& size = Vec3(1), int layer = 0) {
        GameObject* o = Object(name, position);
        o->SetLayer(layer);
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    SphereCollider* Sphere(const char* name, const Vec3& position, float radius = 0.5f) {
        auto* s = Object(name, position)->AddComponent<SphereCollider>();
        s->radius = radius;
        return s;
    }
    /// A rigid body added after its collider, as scene files usually list them.
    static Rigidbody* Body(Collider* c, bool kinematic = false, bool gravity = true, float mass = 1) {
        auto* rb = c->gameObject().AddComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        rb->useGravity = gravity;
        rb->mass = mass;
        return rb;
    }
    /// The ground: a static 40 x 1 x 40 slab whose top is at y = 0.
    BoxCollider* Ground() { return Box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
};

/// Counts the trigger entries its object hears, with the names of the colliders that came in.
struct TriggerLog : Component {
    std::vector<std::string>* seen = nullptr;
    std::string label;
    void OnTriggerEnter(Collider& other) override {
        if (seen) seen->push_back(label + "<" + other.gameObject().Name());
    }
};

}  // namespace vantage::test
