/*
 * Checks how held controls become firing, scoping and turning, and what stops them. Some tests
 * pass a made-up KitControls to Drive, where one call stands for one frame of input; others ask
 * for held fire and let frames run. Hooks installed before the rig is made count what the input
 * reports, and the player's own state shows the rest. The last two tests leave the controls aside
 * and check damage and the time scale set by a starting player.
 */
#include <gtest/gtest.h>

#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// The counters go up once per hook call, so they tell a control reported on each frame from one
// reported only when it goes down.
struct InputTest : KitFixture {
    int fireHeld = 0;
    int zoomHeld = 0;
    int shots = 0;
    Rig rig;

    void SetUp() override {
        KitHooks::Get().fireControlHeld = [this] { ++fireHeld; };
        KitHooks::Get().zoomControlHeld = [this] { ++zoomHeld; };
        KitHooks::Get().playerFired = [this] { ++shots; };
        rig = MakeRig();
        Frames(1);
    }
};

// A trigger counts as held only above 0.1, so 0.11 runs the hook and exactly 0.1 does not. Driving
// the same controls twice must give 2 calls, which shows that the hook follows the holding and not
// the press.
TEST_F(InputTest, TheTutorialHooksRunEachFrameAControlIsHeld) {
    struct Case {
        const char* what;
        bool fireButton, zoomButton;
        float fireTrigger, zoomTrigger;
        bool fire, zoom;
    };
    const Case cases[] = {
        {"fire button", true, false, 0, 0, true, false},
        {"zoom button", false, true, 0, 0, false, true},
        {"right trigger past 0.1", false, false, 0.11f, 0, true, false},
        {"left trigger past 0.1", false, false, 0, 0.5f, false, true},
        {"triggers at exactly 0.1", false, false, 0.1f, 0.1f, false, false},
        {"nothing held", false, false, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        fireHeld = zoomHeld = 0;
        KitControls k;
        k.fireButton = c.fireButton;
        k.zoomButton = c.zoomButton;
        k.fireTrigger = c.fireTrigger;
        k.zoomTrigger = c.zoomTrigger;
        rig.input->Drive(k);
        rig.input->Drive(k);
        EXPECT_EQ(fireHeld, c.fire ? 2 : 0) << c.what;
        EXPECT_EQ(zoomHeld, c.zoom ? 2 : 0) << c.what;
        rig.input->Drive(KitControls{});  // release before the next case
        // A zoom press switches the scope on and releasing does not switch it off, so it is
        // cleared here or the next case would start scoped.
        rig.weapon->SetZoom(false);
    }
}

// Only the change from up to down counts: the first Drive scopes in, two more with the button
// still down change nothing, and a release followed by a press scopes out.
TEST_F(InputTest, TheScopeTogglesWhenTheZoomControlGoesDown) {
    KitControls zoom;
    zoom.zoomButton = true;
    rig.input->Drive(zoom);
    EXPECT_TRUE(rig.player->zoomed);
    rig.input->Drive(zoom);
    rig.input->Drive(zoom);
    EXPECT_TRUE(rig.player->zoomed) << "holding the control does not toggle it again";
    rig.input->Drive(KitControls{});
    rig.input->Drive(zoom);
    EXPECT_FALSE(rig.player->zoomed);
}

// At 16 frames a second the second shot comes about 8 frames after the first, and a third would
// fall due only as the hold runs out, hence 2. The fire hook still runs on all 16 frames, with or
// without a shot.
TEST_F(InputTest, HeldFireShootsAtTheWeaponsPace) {
    rig.input->HoldFire(16);  // 1 s of frames: the rifle fires every 0.5 s
    Frames(16);
    EXPECT_EQ(fireHeld, 16);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(rig.input->HeldFireFramesLeft(), 0);
    Frames(4);
    EXPECT_EQ(fireHeld, 16) << "released after the frames asked for";
}

TEST_F(InputTest, NothingActsWhilePausedOrDead) {
    KitControls k;
    k.fireButton = true;
    k.zoomButton = true;
    k.pointerLook = {50, 0};
    Time::SetTimeScale(0);
    rig.input->Drive(k);
    // Time runs again before the player is killed, so the second Drive can be stopped by death
    // alone.
    Time::SetTimeScale(1);
    // More than the 100 the player has, to show that hit points stop at 0 and do not go to -50.
    rig.player->ApplyDamage(150);
    EXPECT_TRUE(rig.player->IsDead());
    EXPECT_FLOAT_EQ(rig.player->hitPoints, 0);
    rig.input->Drive(k);
    EXPECT_EQ(fireHeld + zoomHeld + shots, 0);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 0);
}

TEST_F(InputTest, DamageComesOffTheHitPoints) {
    GameObject* attacker = world.CreateObject("Zombie");
    rig.player->ApplyDamage(12.5f, attacker, true);
    EXPECT_FLOAT_EQ(rig.player->hitPoints, 87.5f);
    EXPECT_EQ(rig.player->LastAttacker(), attacker);
    EXPECT_TRUE(rig.player->LastHitWasMelee());
    rig.player->ApplyDamage(-5);
    EXPECT_FLOAT_EQ(rig.player->hitPoints, 87.5f) << "negative damage heals nobody";
    EXPECT_FALSE(rig.player->IsDead());
}

// SetUp has already started one rig, so a second is made after the game is slowed. It is the start
// of that rig, in the next frame, that must bring the scale back to 1.
TEST_F(InputTest, AStartingPlayerSetsTheGameBackToFullSpeed) {
    Time::SetTimeScale(0.05f);
    MakeRig();
    Frames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

}  // namespace
