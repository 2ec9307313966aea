#include "tests/anim/CharacterFixture.h"

namespace vantage::test {
namespace {

using RagdollTest = CharacterFixture;

TEST_F(RagdollTest, AnimatedBodiesAreKinematicAndFollowTheirBones) {
    GameObject* enemy = Spawn("Humanoid_ArmedEnemy");
    auto* ragdoll = enemy->GetComponent<RagdollSwitch>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(ragdoll->IsRagdoll());
    enemy->GetComponent<Animator>()->SetTrigger("Cover");  // a deep crouch moves every body part
    Seconds(1);
    const auto bodies = ragdoll->Bodies();
    EXPECT_EQ(bodies.size(), 13u);  // eleven bone bodies and two held weapons
    for (Rigidbody* rb : bodies) EXPECT_TRUE(rb->isKinematic) << rb->gameObject().Name();
    // The physics world has the crouched thigh's collider where the animation put the thigh.
    const Vec3 thigh = Bone(enemy, "LeftUpLeg").TransformPoint(Vec3(0, 0.2f, 0));
    bool found = false;
    for (Collider* c : Physics::OverlapSphere(thigh, 0.01f, layers::Bit(9)))
        found = found || c->gameObject().Name() == "LeftUpLeg";
    EXPECT_TRUE(found);
}

TEST_F(RagdollTest, SwitchedToRagdollTheBodyFallsWithItsLimbsHeldTogether) {
    GameObject* enemy = Spawn("Humanoid_ArmedEnemy");
    auto* animator = enemy->GetComponent<Animator>();
    Seconds(0.5f);
    // Where each jointed bone sits on the body it hangs from.
    struct Link { std::string child, parent; Vec3 offset; };
    std::vector<Link> links;
    for (CharacterJoint* j : enemy->GetComponentsInChildren<CharacterJoint>()) {
        Rigidbody* parent = j->connectedBody.Get();
        ASSERT_NE(parent, nullptr) << j->gameObject().Name();
        links.push_back({j->gameObject().Name(), parent->gameObject().Name(),
                         parent->transform().InverseTransformPoint(j->transform().Position())});
    }
    EXPECT_EQ(links.size(), 10u);

    enemy->GetComponent<RagdollSwitch>()->SetRagdoll(true);
    EXPECT_FALSE(animator->Enabled());
    for (Rigidbody* rb : enemy->GetComponent<RagdollSwitch>()->Bodies()) EXPECT_FALSE(rb->isKinematic);
    Seconds(3);
    EXPECT_LT(Bone(enemy, "Hips").Position().y, 0.45f);  // down on the ground
    EXPECT_LT(Bone(enemy, "Head").Position().y, 0.5f);
    for (const Link& l : links) {
        const Transform& child = Bone(enemy, l.child);
        const Transform& parent = Bone(enemy, l.parent);
        EXPECT_LT(glm::distance(parent.TransformPoint(l.offset), child.Position()), 0.05f) << l.child;
    }
    // The animation no longer poses the bones: a trigger changes nothing.
    const Vec3 hips = Bone(enemy, "Hips").Position();
    animator->SetTrigger("Run");
    Seconds(0.5f);
    EXPECT_LT(glm::distance(Bone(enemy, "Hips").Position(), hips), 0.05f);
}

TEST_F(RagdollTest, APushOnTheHitPartMovesTheBody) {
    // The same fall with and without a push along +Z on the chest, as a shot gives.
    float reach[2] = {0, 0};
    for (int pushed = 0; pushed < 2; ++pushed) {
        GameObject* enemy = Spawn("Humanoid_ArmedEnemy", Vec3(float(pushed) * 5, 0, 0));
        Seconds(0.2f);
        enemy->GetComponent<RagdollSwitch>()->SetRagdoll(true);
        auto* chest = Bone(enemy, "Spine").gameObject().GetComponent<Rigidbody>();
        for (int i = 0; i < 12; ++i) {  // 0.25 s of pushing, a velocity change each frame
            if (pushed) chest->AddForce(Vec3(0, 0, 0.75f), ForceMode::VelocityChange);
            Frames(1);
        }
        Seconds(2);
        reach[pushed] = Bone(enemy, "Spine").Position().z;
        world.DestroyImmediate(enemy);
    }
    EXPECT_GT(reach[1], reach[0] + 0.5f);
}

TEST_F(RagdollTest, HandsTheBodyBackToTheAnimation) {
    GameObject* civilian = Spawn("Humanoid_Civilian");
    auto* ragdoll = civilian->GetComponent<RagdollSwitch>();
    ragdoll->EnableRagdoll();
    Seconds(0.5f);
    ragdoll->DisableRagdoll();
    EXPECT_TRUE(civilian->GetComponent<Animator>()->Enabled());
    for (Rigidbody* rb : ragdoll->Bodies()) EXPECT_TRUE(rb->isKinematic);
    const Vec3 lying = Bone(civilian, "Hips").Position();
    Seconds(0.5f);  // the animation poses the hips again, over the fallen ones
    EXPECT_GT(glm::distance(Bone(civilian, "Hips").Position(), lying), 0.1f);
}

}  // namespace
}  // namespace vantage::test
