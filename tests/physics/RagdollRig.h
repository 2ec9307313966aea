/*
 * Builds a standing ragdoll in four passes: the bone hierarchy, then colliders, then rigid bodies,
 * then joints. The order matters at the end, since a joint needs its parent's body to connect to.
 * The bodies start kinematic and hold their pose until LetGo hands them all to physics. The rig
 * holds plain pointers to objects and components made in the World, so it must not be used after
 * they are destroyed.
 */
#pragma once
// A humanoid rig of 11 jointed bodies with the bone colliders, masses and joint settings the
// game's ragdoll builder gives its characters; bones lie along their local y axes. Shared by the
// physics tests and the physics benchmark.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace vantage::test {

struct RagdollRig {
    GameObject* root = nullptr;
    // Filled as hips, spine, arms, forearms, thighs, shins, head, left before right in each pair.
    // joints has ten entries, as the hips hang from nothing, and runs in another order: spine,
    // head, then arm, forearm, thigh and shin for each side. An index into one list cannot be used
    // for the other.
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;

    /// Switches every body from animation to physics.
    void LetGo() {
        for (Rigidbody* rb : bodies) rb->SetKinematic(false);
    }
};

namespace ragdoll_detail {

inline GameObject* Bone(World& w, const char* name, Transform* parent, const Vec3& local, const Vec3& euler = Vec3(0)) {
    GameObject* o = w.CreateObject(name, parent);
    o->transform().SetLocalPosition(local);
    o->transform().SetLocalEulerAngles(euler);
    return o;
}

inline void AddCapsule(GameObject* o, float height, float radius, const Vec3& centre) {
    auto* c = o->AddComponent<CapsuleCollider>();
    c->height = height;
    c->radius = radius;
    c->center = centre;
}

inline void AddBox(GameObject* o, const Vec3& size, const Vec3& centre) {
    auto* b = o->AddComponent<BoxCollider>();
    b->size = size;
    b->center = centre;
}

inline Rigidbody* AddBody(GameObject* o, RagdollRig& rig) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->mass = 3.125f;
    rb->drag = 0;
    rb->angularDrag = 0.05f;
    rig.bodies.push_back(rb);
    return rb;
}

inline void AddJoint(GameObject* o, Rigidbody* parent, RagdollRig& rig) {
    auto* j = o->AddComponent<CharacterJoint>();
    j->connectedBody = parent;
    // The pivot is the bone's own origin, the point where it meets its parent.
    j->anchor = Vec3(0);
    j->axis = Vec3(-1, 0, 0);
    j->swingAxis = Vec3(0, 0, 1);
    j->lowTwistLimit = -20;
    j->highTwistLimit = 20;
    j->swing1Limit = 10;
    j->swing2Limit = 0;
    j->enablePreprocessing = false;
    rig.joints.push_back(j);
}

}  // namespace ragdoll_detail

/// A kinematic rig standing with its feet at `at`.
inline RagdollRig BuildRagdollRig(World& w, const Vec3& at) {
    using namespace ragdoll_detail;
    RagdollRig r;
    // The hips stand 1 above the feet: the shins start at 1 - 0.05 - 0.42 = 0.53, and their 0.502
    // long capsules end about 0.03 above the given point.
    GameObject* hips = Bone(w, "Hips", nullptr, at + Vec3(0, 1, 0));
    r.root = hips;
    GameObject* spine = Bone(w, "Spine", &hips->transform(), Vec3(0, 0.1f, 0));
    GameObject* head = Bone(w, "Head", &spine->transform(), Vec3(0, 0.5f, 0));
    GameObject *arms[2], *forearms[2], *thighs[2], *shins[2];
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        // The turn of -90 * s lays the arm's local y outwards, towards -X on the left and +X on
        // the right, so the forearm's 0.3 along y lands farther out.
        arms[side] = Bone(w, side == 0 ? "LeftArm" : "RightArm", &spine->transform(), Vec3(0.2f * s, 0.35f, 0),
                          Vec3(0, 0, -90 * s));
        forearms[side] =
            Bone(w, side == 0 ? "LeftForeArm" : "RightForeArm", &arms[side]->transform(), Vec3(0, 0.3f, 0));
        // Half a turn points local y down, so the shin's positive offset goes towards the floor.
        thighs[side] = Bone(w, side == 0 ? "LeftUpLeg" : "RightUpLeg", &hips->transform(), Vec3(0.1f * s, -0.05f, 0),
                            Vec3(0, 0, 180));
        shins[side] = Bone(w, side == 0 ? "LeftLeg" : "RightLeg", &thighs[side]->transform(), Vec3(0, 0.42f, 0));
    }
    AddBox(hips, Vec3(0.4454003f, 0.1718208f, 0.274695f), Vec3(0.0000128f, 0.02459775f, -0.004841924f));
    auto* skull = head->AddComponent<SphereCollider>();
    skull->radius = 0.1165681f;
    skull->center = Vec3(0, 0.13f, 0.05f);
    AddBox(spine, Vec3(0.4454003f, 0.3779699f, 0.274695f), Vec3(0, 0.188985f, 0));
    for (int side = 0; side < 2; ++side) {
        AddCapsule(arms[side], 0.36f, 0.06996747f, Vec3(0, 0.1399349f, 0));
        AddCapsule(forearms[side], 0.3f, 0.06996747f, Vec3(0, 0.2f, 0));
        AddCapsule(thighs[side], 0.4143554f, 0.08324173f, Vec3(0.002620019f, 0.2071761f, 0));
        AddCapsule(shins[side], 0.5019006f, 0.06121343f, Vec3(side == 0 ? 0.02251899f : -0.02251899f, 0.2509508f, 0));
    }
    Rigidbody* hipsBody = AddBody(hips, r);
    Rigidbody* spineBody = AddBody(spine, r);
    Rigidbody *armBodies[2], *thighBodies[2];
    for (int side = 0; side < 2; ++side) armBodies[side] = AddBody(arms[side], r);
    // Forearm bodies are not kept in a variable because no joint connects to them.
    for (int side = 0; side < 2; ++side) AddBody(forearms[side], r);
    for (int side = 0; side < 2; ++side) thighBodies[side] = AddBody(thighs[side], r);
    for (int side = 0; side < 2; ++side) AddBody(shins[side], r);
    AddBody(head, r);
    AddJoint(spine, hipsBody, r);
    AddJoint(head, spineBody, r);
    for (int side = 0; side < 2; ++side) {
        AddJoint(arms[side], spineBody, r);
        AddJoint(forearms[side], armBodies[side], r);
        AddJoint(thighs[side], hipsBody, r);
        AddJoint(shins[side], thighBodies[side], r);
    }
    return r;
}

}  // namespace vantage::test
