/*
 * Checks the scripted steps that aim, fire, zoom and reload for the active player, and the caching
 * done by hitboxes. A step returns whether it worked and a message, so the tests compare the
 * reasons as well as the outcomes. Aiming turns the view towards a named object, firing then sends
 * a shot along it, and a later step asks what that shot hit. The steps share the rig and its last
 * shot, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/KitScripting.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// The dispatch hook keeps a copy of each hit, so a test can look at the collider's object and
// hitbox directly and not only through the scripted steps.
struct ScriptingTest : KitFixture {
    Rig rig;
    std::vector<ShotHit> hits;
    void SetUp() override {
        KitHooks::Get().hitDispatch = [this](const ShotHit& h) {
            hits.push_back(h);
            return true;
        };
        rig = MakeRig();
        Frames(1);
    }
};

// The head is a sphere of radius 0.12 about 14.4 units away, so the aim has to be right to within
// half a degree. Aiming at the dummy's own origin, down at its feet, would miss it.
TEST_F(ScriptingTest, AimingAtAnObjectPutsItsColliderUnderTheCrosshairSoAShotHitsIt) {
    GameObject* dummy = world.CreateObject("Dummy");
    dummy->transform().SetPosition({-8, 0, 12});
    GameObject* head = world.CreateObject("Head", &dummy->transform());
    head->transform().SetLocalPosition({0, 1.7f, 0});
    head->SetLayer(9);
    head->AddComponent<SphereCollider>()->radius = 0.12f;
    head->AddComponent<BodyPartHitbox>()->isHead = true;

    const KitStepResult aim = kit_script::AimAt("Dummy/Head");
    ASSERT_TRUE(aim.ok) << aim.message;
    const KitStepResult fire = kit_script::Fire();
    ASSERT_TRUE(fire.ok) << fire.message;
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, head);
    ASSERT_NE(hits[0].hitbox, nullptr);
    EXPECT_TRUE(hits[0].hitbox->isHead);
    EXPECT_TRUE(kit_script::ExpectLastHit("Dummy").ok) << "a hit on a part is a hit on the whole";
    EXPECT_TRUE(kit_script::ExpectLastHit("Dummy/Head").ok);
}

// The camera sits to the side of the turning axis and in front of it, so it moves as the view
// turns. A direction measured once from its starting place would be a little off, and the post is
// only 0.2 wide.
TEST_F(ScriptingTest, AimingWorksWithACameraOffTheTurningAxis) {
    rig.camera->transform().SetLocalPosition({0.4f, 1.6f, 0.3f});
    MakeBox("Post", {9, 3, 4}, Vec3(0.2f));
    ASSERT_TRUE(kit_script::AimAt("Post").ok);
    ASSERT_TRUE(kit_script::Fire().ok);
    EXPECT_TRUE(kit_script::ExpectLastHit("Post").ok);
}

TEST_F(ScriptingTest, AimingFailsWithTheReasonWhenItCannot) {
    // Narrow limits of 30 degrees to either side and 10 up or down. "Behind" needs half a turn,
    // and "High" lies roughly 75 degrees up. "Bare" and "Hidden" are straight ahead, so the limits
    // cannot be what refuses them.
    rig.look->ApplySetup(ViewSetup{-30, 30, -10, 10, 0, 0});
    MakeBox("Behind", {0, 1.6f, -10});
    MakeBox("High", {0, 20, 5});
    GameObject* bare = world.CreateObject("Bare");
    bare->transform().SetPosition({0, 1.6f, 5});
    GameObject* hidden = MakeBox("Hidden", {0, 1.6f, 5});
    hidden->SetActive(false);

    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"Behind", "outside the look limits -30.00..30.00"},
        {"High", "vertical angle"},
        {"Bare", "has no active collider"},
        {"Hidden", "is not active"},
        {"Nowhere", "there is no object at \"Nowhere\""},
    };
    for (const Case& c : cases) {
        const KitStepResult r = kit_script::AimAt(c.path);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.path << ": " << r.message;
    }
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 0) << "a refused aim leaves the view";
}

// The order carries the test. The second Fire comes with no frame in between, so the weapon is not
// ready. The shot already fired leaves room for Reload, and the running reload is what refuses the
// scope.
TEST_F(ScriptingTest, TheOtherStepsReportWhatStoppedThem) {
    EXPECT_FALSE(kit_script::ExpectLastHit("PlayerRig").ok);
    EXPECT_EQ(kit_script::Fire().message, "fired; the shot hit nothing");
    const KitStepResult again = kit_script::Fire();
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message, "no shot: the weapon is not ready to fire again yet");
    EXPECT_TRUE(kit_script::SetZoom(true).ok);
    EXPECT_TRUE(rig.player->zoomed);
    EXPECT_TRUE(kit_script::SetZoom(false).ok);
    EXPECT_TRUE(kit_script::Reload().ok);
    EXPECT_FALSE(kit_script::SetZoom(true).ok) << "no scope while reloading";
    EXPECT_FALSE(kit_script::HoldFire(0).ok);
    EXPECT_TRUE(kit_script::HoldFire(3).ok);
    // No frame has run since the request, so the full 3 are left.
    EXPECT_EQ(rig.input->HeldFireFramesLeft(), 3);
    // Kept for last, since the steps above need the player.
    world.DestroyImmediate(rig.root);
    EXPECT_EQ(kit_script::Fire().message, "there is no active first-person player in the scene");
}

using HitboxTest = KitFixture;

TEST_F(HitboxTest, AnEnabledHitBoxCachesItsBodyAndLetsTheGameFillItsOwner) {
    GameObject* zombie = world.CreateObject("Zombie");
    GameObject* bone = world.CreateObject("Spine", &zombie->transform());
    bone->SetLayer(17);
    auto* body = bone->AddComponent<Rigidbody>();
    // Installed before the hitbox is added, because adding it enables it and runs the hook
    // straight away. The layer and the rigidbody are set up earlier for the same reason: the hook
    // reads one and the hitbox caches the other.
    KitHooks::Get().hitboxEnabled = [&](BodyPartHitbox& h) {
        if (h.gameObject().Layer() == 17) h.zombie = zombie->Handle();
    };
    auto* part = bone->AddComponent<BodyPartHitbox>();
    EXPECT_EQ(part->CachedRigidbody(), body);
    EXPECT_EQ(part->zombie.Get(), zombie);
    // The zombie has a rigidbody on its child but none of its own, so the answer is null: Owner
    // looks at the object in the handle and not below it.
    EXPECT_EQ(BodyPartHitbox::Owner<Rigidbody>(part->zombie), nullptr);
    EXPECT_EQ(BodyPartHitbox::Owner<Rigidbody>(ObjectHandle(bone)), body);
}

}  // namespace
