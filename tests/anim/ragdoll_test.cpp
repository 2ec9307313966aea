#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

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

namespace vantage::test {
namespace {

/// A shot that kills: the character turns ragdoll and the hit part is pushed along the shot, as
/// hard as the game ever pushes (the kit's impulse scaled by the weapon's damage, then the
/// bystander's push of 1.5 m/s a frame for a quarter second, plus the cinematic's extra 0.25).
struct ShotCase {
    std::string weapon;
    float damage;
    std::string part;
    bool running;
};

std::string Name(const ShotCase& c) {
    std::string n = c.weapon + "_" + c.part + (c.running ? "_running" : "_standing");
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

void PrintTo(const ShotCase& c, std::ostream* os) { *os << Name(c); }

std::vector<ShotCase> ShotCases() {
    // The shipped weapons, by name and damage (assets/weapons.json).
    std::ifstream in(std::string(VANTAGE_SOURCE_DIR) + "/assets/weapons.json");
    const Json weapons = Json::parse(in)["weapons"];
    std::vector<ShotCase> out;
    for (const Json& w : weapons)
        for (const std::string& part : MainBones())
            for (bool running : {false, true})
                out.push_back({w["name"].get<std::string>(), w["damage"].get<float>(), part, running});
    return out;
}

class ShotRagdollTest : public CharacterFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotRagdollTest, EveryLimbStaysOnTheBody) {
    const ShotCase& c = GetParam();
    GameObject* enemy = Spawn("Humanoid_ArmedEnemy");
    auto* animator = enemy->GetComponent<Animator>();
    if (c.running) animator->SetTrigger("Run");
    const Vec3 along(0.3f, 0, 1);  // the shot comes from behind and a little to the side
    for (int i = 0; i < 25; ++i) {
        if (c.running) enemy->transform().Translate(Vec3(0, 0, 4 * kFrame), Space::World);
        Frames(1);
    }
    struct Link { Transform* child; Transform* parent; Vec3 offset; };
    std::vector<Link> links;
    for (CharacterJoint* j : enemy->GetComponentsInChildren<CharacterJoint>()) {
        Transform& parent = j->connectedBody.Get()->transform();
        links.push_back({&j->transform(), &parent, parent.InverseTransformPoint(j->transform().Position())});
    }
    ASSERT_EQ(links.size(), 10u);

    enemy->GetComponent<RagdollSwitch>()->SetRagdoll(true);
    auto* body = Bone(enemy, c.part).gameObject().GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    const Vec3 direction = glm::normalize(along);
    body->AddForceAtPosition(direction * (4.0f * std::max(1.0f, c.damage / 100.0f)), body->transform().Position(),
                             ForceMode::Impulse);
    float worst = 0;
    std::string worstJoint;
    int worstFrame = 0;
    for (int frame = 0; frame < 150; ++frame) {
        if (frame < 13) body->AddForce(direction * 1.75f, ForceMode::VelocityChange);
        Frames(1);
        for (const Link& l : links)
            if (const float gap = glm::distance(l.parent->TransformPoint(l.offset), l.child->Position()); gap > worst) {
                worst = gap;
                worstJoint = l.child->gameObject().Name();
                worstFrame = frame;
            }
    }
    EXPECT_LT(worst, 0.12f) << worstJoint << " came apart at frame " << worstFrame;
    for (const Link& l : links)
        EXPECT_LT(glm::distance(l.parent->TransformPoint(l.offset), l.child->Position()), 0.05f) << l.child->gameObject().Name();
    // Down, in one place, not thrown across the street.
    const Vec3 hips = Bone(enemy, "Hips").Position();
    EXPECT_LT(hips.y, 0.6f);
    for (Rigidbody* rb : enemy->GetComponent<RagdollSwitch>()->Bodies())
        if (rb->gameObject().Layer() == 9) {
            EXPECT_LT(glm::distance(rb->transform().Position(), hips), 1.2f) << rb->gameObject().Name();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryWeaponPartAndGait, ShotRagdollTest, ::testing::ValuesIn(ShotCases()),
                         [](const ::testing::TestParamInfo<ShotCase>& i) { return Name(i.param); });

}  // namespace
}  // namespace vantage::test
