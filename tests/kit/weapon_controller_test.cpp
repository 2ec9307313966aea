/*
 * Drives a player rig's weapon one trigger pull at a time and checks what comes out: the returned
 * FireResult, the hit handed to the game, objects spawned in the world, ammunition counts and the
 * camera. A test writes the templates it needs, builds the rig and targets, runs a frame, then
 * pulls the trigger. KitHooks is shared state through which the tests stand in for the game,
 * taking hits, vetoing effects and noting when a shot is done. Timing counts in frames of 1/16 s,
 * so 8 frames cover the rifle's 0.5 s between shots.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/kit/BodyPartHitbox.h"
#include "tests/common/CaseName.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// hits keeps the full records; journal keeps only the order of events, so a test can add its own
// entries and compare the sequence.
struct WeaponTest : KitFixture {
    std::vector<ShotHit> hits;
    std::vector<std::string> journal;

    // Installs a hit hook in place of any earlier one, so a test may call it again with the other
    // answer. Returning true says the game has taken the hit; false leaves the push and the
    // surface mark to the kit. The lambda holds this, so it must not be called after the fixture
    // is gone.
    void RecordHits(bool handled = true) {
        KitHooks::Get().hitDispatch = [this, handled](const ShotHit& h) {
            hits.push_back(h);
            journal.push_back("hit " + (h.gameObject ? h.gameObject->Name() : std::string("?")));
            return handled;
        };
    }
};

TEST_F(WeaponTest, TheShotRayHitsTheColliderUnderTheCrosshairAndTheDispatchGetsTheHit) {
    RecordHits();
    Rig rig = MakeRig();
    // One target straight ahead, one 45 degrees to the right; a box on the player's own layer
    // in between does not stop the shot, nor does the player's own body around the camera.
    MakeBox("Ahead", {0, 1.6f, 10});
    // Centred at x = 7 and 2 wide, the box spans x 6 to 8 and z 5 to 7, so a ray along x = z
    // enters through the left face.
    GameObject* right = MakeBox("Right", {7, 1.6f, 6}, Vec3(2), 9);
    auto* part = right->AddComponent<BodyPartHitbox>();
    auto* body = right->AddComponent<Rigidbody>();
    body->isKinematic = true;
    MakeBox("OwnLayer", {2, 1.6f, 2}, Vec3(0.5f), FirstPersonPlayer::kPlayerLayer);
    // A rifle held across the target's chest does not shield it either.
    MakeBox("HeldRifle", {5.5f, 1.6f, 5.5f}, Vec3(0.3f), WeaponController::kHeldWeaponLayer);
    Frames(1);
    rig.look->SetAngles(45, 0);

    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    ASSERT_EQ(hits.size(), 1u);
    const ShotHit& h = hits[0];
    EXPECT_EQ(h.gameObject, right);
    EXPECT_EQ(h.hitbox, part);
    EXPECT_EQ(h.rigidbody, body);
    EXPECT_EQ(h.collider, right->GetComponent<BoxCollider>());
    // Yaw 0 looks along +Z and turning right leans towards +X, so 45 degrees gives equal x and z.
    const Vec3 dir = glm::normalize(Vec3(1, 0, 1));
    EXPECT_NEAR(glm::dot(h.direction, dir), 1, 1e-4f);
    // The diagonal meets the box's left face (x = 6) at z = 6.
    EXPECT_NEAR(h.point.x, 6, 1e-2f);
    EXPECT_NEAR(h.point.z, 6, 1e-2f);
    EXPECT_NEAR(h.point.y, 1.6f, 1e-3f);
    EXPECT_NEAR(h.normal.x, -1, 1e-3f);
    EXPECT_FLOAT_EQ(h.damage, 100);
    EXPECT_EQ(h.weaponDamage, 100);
    EXPECT_EQ(h.weaponId, kRifle);
    EXPECT_EQ(rig.weapon->LastShot().object.Get(), right);
}

TEST_F(WeaponTest, WhatTheGameLeavesTheKitPushesAndMarksWithTheSurfacesImpact) {
    Write("templates/TestMetalImpact.json", R"({"root": {"name": "MetalImpact"}})");
    Rig rig = MakeRig();
    // The entry is chosen by the tag Metal, set on the crate below; the second template, for a
    // mark behind the target, is left out.
    rig.weapon->impacts = {{"Metal", TemplateRef{"TestMetalImpact"}, TemplateRef{}}};
    GameObject* crate = MakeBox("Crate", {0, 1.6f, 8});
    crate->SetTag("Metal");
    auto* body = crate->AddComponent<Rigidbody>();
    // With gravity off, the crate's speed along the shot comes from the shot alone.
    body->useGravity = false;
    Frames(1);

    RecordHits(/*handled=*/false);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_GT(body->Velocity().z, 0.1f) << "pushed along the shot";
    GameObject* impact = world.Find("MetalImpact");
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().Position().z, 7.5f, 1e-2f);

    // A hit the game takes is left alone.
    world.DestroyImmediate(impact);
    // The first mark has been destroyed, so finding one after this shot would mean a new one was
    // made.
    RecordHits(/*handled=*/true);
    // Half a second passes so the fire interval lets the second shot go. The crate drifts
    // meanwhile, and its speed is then zeroed so that any new push shows.
    Frames(8);
    body->SetVelocity(Vec3(0));
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_EQ(world.Find("MetalImpact"), nullptr);
    EXPECT_NEAR(body->Velocity().z, 0, 1e-4f);
}

// Where a shot through a person leaves its blood: the person stands 2 m ahead (a hit box on a
// kinematic body, as every character's part is); what stands behind decides.
struct BehindCase {
    const char* name;
    float pitch;  // the look's vertical angle, degrees (up positive)
    std::vector<std::pair<Vec3, Vec3>> walls;   // still boxes: centre, size
    std::vector<Vec3> people;                   // more hit boxes behind the first
    bool marked;
    Vec3 at;      // where the mark lies
    Vec3 facing;  // its +Z, out of the surface
    std::optional<float> range = 3.0f;  // none: the impact's own default
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure in
// place of its raw bytes.
void PrintTo(const BehindCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
struct MarkBehindTest : WeaponTest, ::testing::WithParamInterface<BehindCase> {};

TEST_P(MarkBehindTest, BloodLandsOnTheFirstStillSurfaceBehindThePersonWithinRange) {
    const BehindCase& c = GetParam();
    Write("templates/TestWound.json", R"({"root": {"name": "Wound"}})");
    Write("templates/TestSpatter.json", R"({"root": {"name": "Spatter"}})");
    Rig rig = MakeRig();
    SurfaceImpact flesh{"Flesh", TemplateRef{"TestWound"}, TemplateRef{"TestSpatter"}};
    if (c.range) flesh.behindRange = *c.range;
    rig.weapon->impacts = {flesh};
    // No tag is set on a person here, yet the Flesh entry must be used for the hit.
    auto person = [&](const Vec3& at) {
        GameObject* o = MakeBox("Person", at, {0.5f, 2, 0.5f}, 9);
        o->AddComponent<BodyPartHitbox>();
        o->AddComponent<Rigidbody>()->isKinematic = true;
    };
    person({0, 1.6f, 2});
    for (const Vec3& p : c.people) person(p);
    for (const auto& [centre, size] : c.walls) MakeBox("Wall", centre, size);
    // The hook answers true, and the wound and blood are still expected, whereas a handled hit on
    // the metal crate leaves no mark.
    RecordHits();
    Frames(1);
    rig.look->SetAngles(0, c.pitch);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    // One hit even with a second person in line: the blood's path passes through that person
    // without dispatching another hit.
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_NE(world.Find("Wound"), nullptr) << "the wound itself shows either way";
    GameObject* mark = world.Find("Spatter");
    ASSERT_EQ(mark != nullptr, c.marked);
    if (!mark) return;
    EXPECT_LT(glm::length(mark->transform().Position() - c.at), 0.02f);
    EXPECT_GT(glm::dot(mark->transform().Forward(), c.facing), 0.999f);
}

// The first person fills z 1.75 to 2.25. A wall centred at 4.75 and 0.5 thick has its face at 4.5,
// within 3 m. One at 6.75 has it at 6.5, over 4 m behind, which a range of 3 misses and the
// default reaches; a face at 8.5 is beyond the default too. For the floor, a look 20 degrees down
// from 1.6 m lands at z = 1.6 / tan 20 = 4.396, about 2.3 m along the ray from where it leaves the
// person.
INSTANTIATE_TEST_SUITE_P(
    Placement, MarkBehindTest,
    ::testing::Values(
        BehindCase{"WallTwoMetresBehind", 0, {{{0, 1.6f, 4.75f}, {6, 4, 0.5f}}}, {}, true, {0, 1.6f, 4.5f}, {0, 0, -1}},
        BehindCase{"WallFourMetresBehind", 0, {{{0, 1.6f, 6.75f}, {6, 4, 0.5f}}}, {}, false, {}, {}},
        // A rifle throws it farther: a zombie just in from the yard's wall marks it.
        BehindCase{"WallFourMetresBehindReachedByDefault", 0, {{{0, 1.6f, 6.75f}, {6, 4, 0.5f}}}, {}, true,
                   {0, 1.6f, 6.5f}, {0, 0, -1}, std::nullopt},
        BehindCase{"WallSixMetresBehindByDefault", 0, {{{0, 1.6f, 8.75f}, {6, 4, 0.5f}}}, {}, false, {}, {},
                   std::nullopt},
        BehindCase{"NothingBehind", 0, {}, {}, false, {}, {}},
        BehindCase{"ThroughAnotherPersonToTheWall", 0, {{{0, 1.6f, 4.75f}, {6, 4, 0.5f}}}, {{0, 1.6f, 3.5f}}, true,
                   {0, 1.6f, 4.5f}, {0, 0, -1}},
        // Shot down at 20 degrees: through the person (front at z = 1.75, y = 0.96) to the floor.
        BehindCase{"DownOntoTheFloor", -20, {{{0, -0.5f, 5}, {10, 1, 10}}}, {}, true, {0, 0, 4.396f}, {0, 1, 0}}),
    CaseName());

TEST_F(WeaponTest, ASniperShotLeavesTheScopeBeforeThePlayerFiredHookRuns) {
    RecordHits();
    Rig rig = MakeRig();
    MakeBox("Target", {0, 1.6f, 10});
    Frames(1);
    // Both variables start at values the checks below refuse, so the test also fails if the hook
    // is not called.
    bool zoomedWhenFired = true;
    float fovWhenFired = 0;
    KitHooks::Get().playerFired = [&] {
        journal.push_back("fired");
        zoomedWhenFired = rig.player->zoomed;
        fovWhenFired = rig.camera->fieldOfView;
    };
    ASSERT_TRUE(rig.weapon->SetZoom(true));
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 20);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit Target", "fired"}));
    EXPECT_FALSE(zoomedWhenFired);
    EXPECT_FLOAT_EQ(fovWhenFired, 60);
    EXPECT_FALSE(rig.weapon->IsZoomed());
}

TEST_F(WeaponTest, TheFireIntervalSpacesShotsAtAFixedFrameTime) {
    int fired = 0;
    KitHooks::Get().playerFired = [&] { ++fired; };
    Rig rig = MakeRig();
    Frames(1);
    rig.inventory->Give(kCarbine);
    rig.inventory->SwitchTo(kCarbine);  // 0.25 s between shots: every fourth frame
    std::vector<int> shotFrames;
    // Pulls on every frame; pulls that fall inside the 0.25 s interval are refused. Over 16
    // frames, one second, four shots go off at frames 0, 4, 8 and 12, leaving 6 of 10 rounds and
    // the reserve untouched.
    for (int frame = 0; frame < 16; ++frame) {
        if (rig.weapon->PullTrigger() == FireResult::Fired) shotFrames.push_back(frame);
        Frames(1);
    }
    EXPECT_EQ(shotFrames, (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 6);
    EXPECT_EQ(rig.inventory->ReserveAmmo(), 20);
}

TEST_F(WeaponTest, AReloadTakesItsTimeAndFillsTheMagazineFromTheReserve) {
    Rig rig = MakeRig();
    Frames(1);
    rig.inventory->Give(kCarbine);
    rig.inventory->SwitchTo(kCarbine);
    // A reload is refused on a full magazine, so one round is spent first.
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    std::string why;
    ASSERT_TRUE(rig.weapon->Reload(&why)) << why;
    EXPECT_FALSE(rig.weapon->Reload(&why));
    EXPECT_EQ(why, "the weapon is already reloading");
    Frames(7);  // 0.4375 of 0.5 s
    EXPECT_TRUE(rig.weapon->IsReloading());
    EXPECT_EQ(rig.weapon->PullTrigger(), FireResult::Reloading);
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 9);
    // The eighth frame brings the time to 0.5 s. Only the missing round moves, so 9 becomes 10 and
    // the reserve drops from 20 to 19.
    Frames(1);
    EXPECT_FALSE(rig.weapon->IsReloading());
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 10);
    EXPECT_EQ(rig.inventory->ReserveAmmo(), 19);
    EXPECT_FALSE(rig.weapon->Reload(&why));
    EXPECT_EQ(why, "the magazine is full");
}

TEST_F(WeaponTest, AnEmptyMagazineReloadsByItselfUntilTheReserveRunsOut) {
    Rig rig = MakeRig();
    Frames(1);
    // The rifle: 3 rounds a magazine, 6 in reserve, 0.5 s between shots, 1 s to reload.
    int shots = 0;
    // Nothing here calls Reload, so the controller must start it. The 3 loaded and 6 spare rounds
    // make three magazines, 9 shots; with two reloads of 1 s that fits in the 100 frames, 6.25 s.
    for (int frame = 0; frame < 100; ++frame) {
        if (rig.weapon->PullTrigger() == FireResult::Fired) ++shots;
        Frames(1);
    }
    EXPECT_EQ(shots, 9);
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 0);
    EXPECT_EQ(rig.inventory->ReserveAmmo(), 0);
    EXPECT_FALSE(rig.weapon->IsReloading());
    // Waits out the fire interval so that the refusal is for want of rounds and not for pulling
    // too soon.
    Frames(8);
    EXPECT_EQ(rig.weapon->PullTrigger(), FireResult::Empty);
    std::string why;
    EXPECT_FALSE(rig.weapon->Reload(&why));
    EXPECT_EQ(why, "there is no reserve ammunition");
}

TEST_F(WeaponTest, TheScopeSetsTheZoomLevelsViewAndFollowsTheZoomFlag) {
    Rig rig = MakeRig();
    GameObject* overlay = world.CreateObject("ScopeOverlay");
    GameObject* crosshair = world.CreateObject("Crosshair");
    rig.weapon->scopeOverlay = overlay->Handle();
    rig.weapon->crosshair = crosshair->Handle();
    Frames(1);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(crosshair->ActiveSelf());
    GameObject* model = rig.weapon->Model();
    ASSERT_NE(model, nullptr);

    const float ownNear = rig.camera->nearClip;
    // If the two near distances were equal, the later checks on the clip could not tell scoped
    // from unscoped.
    ASSERT_LT(ownNear, rig.weapon->scopeNearClip);
    ASSERT_TRUE(rig.weapon->SetZoom(true));
    EXPECT_TRUE(rig.player->zoomed);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 20);
    EXPECT_FLOAT_EQ(rig.camera->nearClip, rig.weapon->scopeNearClip) << "depth to spare far off";
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FALSE(crosshair->ActiveSelf());
    EXPECT_FALSE(model->ActiveSelf()) << "the scope picture replaces the model";
    EXPECT_TRUE(rig.weapon->StepZoomLevel(1));
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 10);
    EXPECT_FALSE(rig.weapon->StepZoomLevel(1)) << "there is no third level";

    // The game clears only the flag (a counter-sniper's shot); the view follows by the frame's end.
    rig.player->zoomed = false;
    Frames(1);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 60);
    EXPECT_FLOAT_EQ(rig.camera->nearClip, ownNear) << "the rifle in hand is drawn up close again";
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(model->ActiveSelf());

    rig.inventory->Give(kCarbine);
    rig.inventory->SwitchTo(kCarbine);
    std::string why;
    EXPECT_FALSE(rig.weapon->SetZoom(true, &why));
    EXPECT_EQ(why, "the weapon has no scope");
    EXPECT_FALSE(rig.player->zoomed);
}

TEST_F(WeaponTest, EachShotEffectAsksTheGameAndTheShotFiresEitherWay) {
    Write("templates/TestTracer.json", R"({"root": {"name": "Tracer"}})");
    Write("templates/TestShell.json", R"({"root": {"name": "Shell"}})");
    RecordHits();
    Rig rig = MakeRig();
    rig.weapon->tracerTemplate = TemplateRef{"TestTracer"};
    rig.weapon->shellTemplate = TemplateRef{"TestShell"};
    MakeBox("Target", {0, 1.6f, 10});
    Frames(1);
    std::vector<ShotEffect> asked;
    // The hook captures allow by reference, so setting it true later changes the answers without
    // installing a new hook.
    bool allow = false;
    KitHooks::Get().shotEffectAllowed = [&](ShotEffect e, const WeaponController& w) {
        EXPECT_EQ(&w, rig.weapon);
        asked.push_back(e);
        return allow;
    };
    GameObject* flash = world.FindByPath("PlayerRig/Player/Camera/WeaponHolder/RifleModel/Body/Muzzle/MuzzleFlash");
    ASSERT_NE(flash, nullptr);

    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_EQ(hits.size(), 1u) << "the hit is dispatched even with every effect suppressed";
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_EQ(world.Find("Tracer"), nullptr);
    EXPECT_EQ(world.Find("Shell"), nullptr);
    for (ShotEffect e : {ShotEffect::MuzzleFlash, ShotEffect::ShellEjection, ShotEffect::Tracer, ShotEffect::Sound})
        EXPECT_NE(std::find(asked.begin(), asked.end(), e), asked.end()) << int(e);

    allow = true;
    Frames(8);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_TRUE(flash->ActiveSelf());
    GameObject* tracer = world.Find("Tracer");
    ASSERT_NE(tracer, nullptr);
    const Vec3 muzzle = rig.weapon->ShootingPoint().Position();
    // The box's face is at z = 9.5 and the shot runs along z, so the tracer's length scale is the
    // distance from muzzle to face.
    EXPECT_NEAR(tracer->transform().LocalScale().z, 9.5f - muzzle.z, 1e-2f) << "stretched to the hit";
    EXPECT_NE(world.Find("Shell"), nullptr);
    Frames(1);
    EXPECT_FALSE(flash->ActiveSelf()) << "the flash lasts a moment";
}

TEST_F(WeaponTest, AShotWhoseHitHidesTheRigShowsNoEffectsButStillCounts) {
    Write("templates/TestTracer.json", R"({"root": {"name": "Tracer"}})");
    Rig rig = MakeRig();
    rig.weapon->tracerTemplate = TemplateRef{"TestTracer"};
    MakeBox("Target", {0, 1.6f, 10});
    Frames(1);
    // As the killing shot's cinematic does: the hit hides the player's rig, and the game's
    // effect hook allows effects only while the rig is shown.
    KitHooks::Get().hitDispatch = [&](const ShotHit&) {
        // Runs inside PullTrigger, before the tracer is decided on; the effect hook below then
        // sees a hidden rig and refuses.
        rig.root->SetActive(false);
        return true;
    };
    KitHooks::Get().shotEffectAllowed = [&](ShotEffect, const WeaponController&) { return rig.root->ActiveSelf(); };
    int fired = 0;
    KitHooks::Get().playerFired = [&] { ++fired; };
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    EXPECT_EQ(world.Find("Tracer"), nullptr);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 2);
}

TEST_F(WeaponTest, SwitchingWeaponsSwapsModelsCancelsTheReloadAndLowersTheScope) {
    Rig rig = MakeRig();
    Frames(1);
    GameObject* rifleModel = rig.weapon->Model();
    ASSERT_NE(rifleModel, nullptr);
    EXPECT_EQ(rig.weapon->ShootingPoint().gameObject().Name(), "Muzzle");
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    ASSERT_TRUE(rig.weapon->Reload());
    ASSERT_TRUE(rig.weapon->SetZoom(false));

    rig.inventory->Give(kCarbine);
    ASSERT_TRUE(rig.inventory->SwitchTo(kCarbine));
    Frames(1);
    EXPECT_FALSE(rig.weapon->IsReloading());
    EXPECT_FALSE(rifleModel->ActiveSelf());
    ASSERT_NE(rig.weapon->Model(), nullptr);
    EXPECT_EQ(rig.weapon->Model()->Name(), "CarbineModel");
    // Addresses are compared, so this must be the holder's own transform and not one that merely
    // has the same pose.
    EXPECT_EQ(&rig.weapon->ShootingPoint(), &rig.weapon->transform()) << "a model without a muzzle fires from the holder";

    ASSERT_TRUE(rig.inventory->SwitchTo(kRifle));
    Frames(1);
    EXPECT_EQ(rig.weapon->Model(), rifleModel) << "the model is kept, not made again";
    // The rifle had 2 of 3 rounds when its reload began; a completed reload would have made it 3.
    EXPECT_EQ(rig.inventory->MagazineAmmo(), 2) << "the cancelled reload moved nothing";
}

}  // namespace
