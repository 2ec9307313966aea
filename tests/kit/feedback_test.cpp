// What the HUD tells the shooter: hit and headshot markers, the magazine and its reload ring, and
// where the hurt came from.
#include <gtest/gtest.h>

#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/DamageFeedbackHud.h"
#include "engine/kit/ShotFeedbackHud.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// source is the place the shot came from, not a direction. arrow is the exact text the HUD should
// show for it.
struct BearingCase {
    const char* name;
    Vec3 source;
    const char* arrow;
};

// Height must not matter: the source "ahead" is 5 units up and still gives the up arrow. Nor must
// a source lie exactly on an axis: (-3, 0, 0.2) is about 4 degrees off straight left and gives the
// left arrow.
TEST(DamageDirection, TheArrowPointsWhereTheShotCameFrom) {
    // A viewer at the origin looking along +z with +x to its right.
    const BearingCase cases[] = {
        {"ahead", {0, 5, 40}, "\u2191"},     {"right", {30, 0, 0}, "\u2192"},
        {"behind", {0, 0, -9}, "\u2193"},    {"left", {-3, 0, 0.2f}, "\u2190"},
        {"ahead right", {10, 0, 10}, "\u2197"}, {"behind left", {-10, 0, -10}, "\u2199"},
    };
    for (const BearingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are the viewer's position, its forward, its right and then the source.
        // Swapping forward and right would turn the arrows.
        const float bearing = DamageFeedbackHud::Bearing({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, c.source);
        EXPECT_STREQ(DamageFeedbackHud::ArrowFor(bearing), c.arrow);
    }
}

// A HUD built by hand around one rig. Both feedback components sit on the same object and watch
// the same player, and the tests read the objects those components switch on and off.
struct FeedbackTest : KitFixture {
    Rig rig;
    GameObject* hud = nullptr;
    ShotFeedbackHud* shots = nullptr;
    DamageFeedbackHud* damage = nullptr;
    GameObject *hit = nullptr, *head = nullptr, *ring = nullptr, *edges = nullptr;
    Text* ammo = nullptr;
    Text* arrow = nullptr;

    void SetUp() override {
        rig = MakeRig();
        hud = world.CreateObject("Hud");
        hit = world.CreateObject("HitMarker", &hud->transform());
        head = world.CreateObject("HeadshotMarker", &hud->transform());
        ring = world.CreateObject("ReloadRing", &hud->transform());
        edges = world.CreateObject("Edges", &hud->transform());
        // The flash is an object with images below it, so at least one child image is needed for
        // the test to read a colour from.
        world.CreateObject("Top", &edges->transform())->AddComponent<UiImage>();
        ammo = world.CreateObject("Ammo", &hud->transform())->AddComponent<Text>();
        GameObject* a = world.CreateObject("Arrow", &hud->transform());
        // The arrow is moved as well as switched on, and the hurt test reads its position from
        // this rect.
        a->AddComponent<UiRect>();
        arrow = a->AddComponent<Text>();
        shots = hud->AddComponent<ShotFeedbackHud>();
        shots->player = rig.player;
        shots->hitMarker = hit;
        shots->headshotMarker = head;
        shots->ammoLabel = ammo;
        shots->reloadRing = ring->AddComponent<UiImage>();
        damage = hud->AddComponent<DamageFeedbackHud>();
        damage->player = rig.player;
        damage->edgeFlash = edges;
        damage->directionArrow = arrow;
        // The fields are filled in before this first frame, so the components have their player
        // and labels when they begin to run. The tests then find the markers hidden.
        Frames(1);
    }
    /// A body part straight ahead, marked as a head or not.
    void Target(bool isHead) {
        // It stands on the same spot as the wall in the marker test, straight ahead of the camera,
        // so the two cannot be used together.
        GameObject* part = MakeBox("Part", {0, 1.6f, 10}, Vec3(1), 9);
        part->AddComponent<BodyPartHitbox>()->isHead = isHead;
        Frames(1);
    }
};

// The rifle starts with 3 rounds loaded and 6 in reserve, so one shot leaves "2 / 6". The shot at
// the wall must change that label without showing a marker.
TEST_F(FeedbackTest, AShotOnABodyPartShowsItsMarkerForAMoment) {
    MakeBox("Wall", {0, 1.6f, 10});
    Frames(1);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Frames(1);
    EXPECT_FALSE(hit->ActiveSelf() || head->ActiveSelf()) << "a wall is no hit";
    EXPECT_EQ(ammo->text, "2 / 6");

    // Removed at once rather than at the end of a frame, because the body part is about to take
    // the same place and must be what the next shot meets.
    world.DestroyImmediate(world.Find("Wall"));
    Target(/*isHead=*/false);
    // The rifle needs 0.5 s between shots, which is 8 frames of a sixteenth of a second. Without
    // the wait the next pull would not return Fired.
    Frames(8);  // the rifle is ready again
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Frames(1);
    EXPECT_TRUE(hit->ActiveSelf());
    EXPECT_FALSE(head->ActiveSelf());
    Frames(8);  // half a second of real time
    EXPECT_FALSE(hit->ActiveSelf());
}

TEST_F(FeedbackTest, AHeadShowsTheHeadshotMarker) {
    Target(/*isHead=*/true);
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Frames(1);
    EXPECT_TRUE(head->ActiveSelf());
    EXPECT_FALSE(hit->ActiveSelf());
}

// A shot comes first so that there is room in the magazine to reload. Eight of the 16 frames give
// a fill of 0.5, and the tolerance of 0.07 allows for one frame more or less (0.0625). The other
// 10 frames pass the end, and the one round taken from reserve turns "2 / 6" into "3 / 5".
TEST_F(FeedbackTest, TheRingFillsWhileTheReloadRuns) {
    EXPECT_FALSE(ring->ActiveSelf());
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    ASSERT_TRUE(rig.weapon->Reload());
    Frames(8);  // half of the rifle's 1 s reload
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_NEAR(float(shots->reloadRing->fillAmount), 0.5f, 0.07f);
    Frames(10);
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_EQ(ammo->text, "3 / 5");
}

TEST_F(FeedbackTest, BeingHurtFlashesTheEdgesAndPointsAtTheShooter) {
    EXPECT_FALSE(edges->ActiveSelf());
    // The direction is noted before the damage is applied, so it is already known when the HUD
    // next looks at the player.
    rig.player->NoteHitFrom(rig.player->transform().Position() + Vec3(-20, 0, 0));  // to the left
    rig.player->ApplyDamage(10);
    Frames(1);
    EXPECT_TRUE(edges->ActiveSelf());
    EXPECT_GT(edges->GetComponentInChildren<UiImage>()->color.a, 0.3f);
    EXPECT_TRUE(arrow->gameObject().ActiveSelf());
    EXPECT_EQ(arrow->text, "\u2190");
    // The arrow does not just turn: it is placed on the side the shot came from, so a shot from
    // the left gives a negative x.
    EXPECT_LT(arrow->GetComponent<UiRect>()->anchoredPosition.x, -100) << "on the ring's left";
    // Sixteen frames are one second, by which time both the flash and the arrow must be off. This
    // also gives the harmless shot below a clean start.
    Frames(16);
    EXPECT_FALSE(edges->ActiveSelf()) << "the flash fades within its time";
    EXPECT_FALSE(arrow->gameObject().ActiveSelf());

    // A harmless shot that counts (a counter-sniper's) flashes and points the same way.
    rig.player->NoteShotAt(rig.player->transform().Position() + Vec3(0, 0, -20));  // behind
    Frames(1);
    // Still 100 less the 10 taken earlier: the noted shot flashed the edges without costing hit
    // points.
    EXPECT_FLOAT_EQ(rig.player->hitPoints, 90);
    EXPECT_TRUE(edges->ActiveSelf());
    EXPECT_EQ(arrow->text, "↓");
    Frames(16);
    EXPECT_FALSE(edges->ActiveSelf());
}

}  // namespace
