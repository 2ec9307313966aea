/*
 * Plays scripted mouse, keyboard, gamepad and touch input through a complete first-person rig and
 * checks what the player, look and weapon components do with it. The fixture adds an input system
 * to the kit's runtime and turns on device reading, which MakeRig leaves off. Input queued through
 * Play() takes effect in the next frame, so a one-frame hold is usually followed by two frames:
 * press, then release. Later tests change bindings and player options and check that the same path
 * obeys them.
 */
#include <gtest/gtest.h>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/PlayerOptions.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// The rig reading real device input, played by the scripted input source.
struct DeviceInputTest : KitFixture {
    InputSystem input;
    Rig rig;
    // Counts calls of the fire hook, separately from the shots the weapon records.
    int fireHeld = 0;

    // The hook can be set here because the base constructor has already reset the hooks. The
    // closing frame starts the rig's components, so each test begins with the cursor taken by the
    // look.
    void SetUp() override {
        runtime.AddSystem(&input);
        KitHooks::Get().fireControlHeld = [this] { ++fireHeld; };
        rig = MakeRig();
        rig.input->readDevices = true;
        Frames(1);
    }
    void TearDown() override {
        // The input member is destroyed before the base class that owns the runtime, so the
        // runtime must drop its pointer first. Resetting the options keeps one test's edits out of
        // the next.
        runtime.RemoveSystem(&input);
        OptionsStore::Reset();
    }
    ScriptedInput& Play() { return input.Scripted(); }
};

TEST_F(DeviceInputTest, TheMouseLooksAndFiresWhileTheLookHoldsTheCursor) {
    EXPECT_TRUE(Input::CursorLocked()) << "the look takes the cursor when it starts";
    Play().Look({20, -10}, 1);  // right and up (the screen's y points down)
    Frames(1);
    EXPECT_NEAR(rig.look->Horizontal(), 20 * rig.look->mouseDegreesPerPixel, 1e-4f);
    EXPECT_NEAR(rig.look->Vertical(), 10 * rig.look->mouseDegreesPerPixel, 1e-4f);

    Play().PressMouse(0, {640, 360});
    Frames(1);
    EXPECT_EQ(fireHeld, 1);
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 1);
    Play().ReleaseMouse(0, {640, 360});
    Frames(1);
}

TEST_F(DeviceInputTest, EscapeFreesTheCursorAndAClickTakesItBackWithoutFiring) {
    Play().HoldKey(Key::Escape, 1);
    Frames(2);
    EXPECT_FALSE(Input::CursorLocked());
    // With the cursor free, this motion must be dropped and not saved up for when the cursor is
    // taken back.
    Play().Look({30, 0}, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 0) << "a free cursor does not turn the view";

    // The press that retakes the cursor is the same button that fires, so the zero shot count
    // shows that this click is used up by the look.
    Play().ClickMouse({640, 360});
    Frames(2);
    EXPECT_TRUE(Input::CursorLocked());
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 0);
}

TEST_F(DeviceInputTest, TheGamepadsTriggersFireAndZoomAndItsStickLooks) {
    Play().HoldGamepadAxis(GamepadAxis::LeftTrigger, 0.6f, 1);
    // The trigger is let go in the second frame and the zoom stays, so here a pull toggles it.
    Frames(2);
    EXPECT_TRUE(rig.player->zoomed);
    Play().HoldGamepadAxis(GamepadAxis::RightTrigger, 0.05f, 1);
    Frames(2);
    EXPECT_EQ(fireHeld, 0) << "a light touch of the trigger is not a shot";
    Play().HoldGamepadAxis(GamepadAxis::RightTrigger, 0.9f, 1);
    Frames(2);
    EXPECT_EQ(fireHeld, 1);
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 1);

    const float before = rig.look->Horizontal();
    Play().HoldGamepadAxis(GamepadAxis::RightX, 1, 4);
    Frames(5);
    EXPECT_GT(rig.look->Horizontal(), before);
}

TEST_F(DeviceInputTest, AFingerDraggedAcrossTheScreenTurnsTheView) {
    Play().TouchBegin(7, {400, 300});
    Frames(1);
    Play().TouchMove(7, {440, 300});
    // Only the movement between frames turns the view, 440 - 400 = 40 pixels. The touch ends at
    // the same point and so adds nothing.
    Frames(1);
    Play().TouchEnd(7, {440, 300});
    Frames(2);
    EXPECT_NEAR(rig.look->Horizontal(), 40 * rig.look->touchDegreesPerPixel, 1e-3f);
}

TEST_F(DeviceInputTest, KeysReloadAndChooseWeapons) {
    rig.inventory->Give(kCarbine);
    Play().HoldKey(Key::Digit2, 1);
    Frames(2);
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine);
    // A full magazine leaves nothing to reload, so one round is spent first. The carbine's 0.5 s
    // reload lasts 8 frames of 1/16 s and is still running at the check two frames later.
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Play().HoldKey(Key::R, 1);
    Frames(2);
    EXPECT_TRUE(rig.weapon->IsReloading());
}

TEST_F(DeviceInputTest, TheWheelChangesWeaponsOutsideTheScopeAndTheZoomLevelInIt) {
    rig.inventory->Give(kCarbine);
    ASSERT_EQ(rig.inventory->CurrentId(), kRifle);
    Play().Scroll({0, 1});
    Frames(1);
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine) << "away: the next weapon";
    Play().Scroll({0, -1});
    Frames(1);
    EXPECT_EQ(rig.inventory->CurrentId(), kRifle) << "towards: the previous one";

    // Zooming directly keeps the wheel as the only input under test. The rifle has two zoom
    // levels, so a notch has another level to go to.
    ASSERT_TRUE(rig.weapon->SetZoom(true));
    const int level = rig.weapon->ZoomLevel();
    Play().Scroll({0, 1});
    Frames(1);
    EXPECT_EQ(rig.inventory->CurrentId(), kRifle) << "in the scope the weapon stays";
    EXPECT_NE(rig.weapon->ZoomLevel(), level);
}

TEST_F(DeviceInputTest, TheShouldersAndQAndEChangeWeapons) {
    rig.inventory->Give(kCarbine);
    Play().HoldGamepadButton(GamepadButton::RightShoulder, 1);
    // The second frame releases the button, so the next press starts from a clean edge.
    Frames(2);
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine);
    Play().HoldGamepadButton(GamepadButton::LeftShoulder, 1);
    Frames(2);
    EXPECT_EQ(rig.inventory->CurrentId(), kRifle);
    Play().HoldKey(Key::E, 1);
    Frames(2);
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine);
    Play().HoldKey(Key::Q, 1);
    Frames(2);
    EXPECT_EQ(rig.inventory->CurrentId(), kRifle);
}

// One row of the movement table: what is held for a frame, and the move and run flag expected from
// it. A stick value of 0 means that axis is not scripted at all.
struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    float stickX, stickY;
    Vec2 move;
    bool run;
};

TEST_F(DeviceInputTest, KeysAndTheLeftStickWalkAndShiftRuns) {
    const MoveCase cases[] = {
        {"W", {Key::W}, 0, 0, {0, 1}, false},
        {"S", {Key::S}, 0, 0, {0, -1}, false},
        {"A and D cancel", {Key::A, Key::D}, 0, 0, {0, 0}, false},
        {"arrows", {Key::Up, Key::Left}, 0, 0, {-1, 1}, false},
        {"Shift runs", {Key::W, Key::LeftShift}, 0, 0, {0, 1}, true},
        {"stick", {}, 0.5f, -0.8f, {0.5f, -0.8f}, false},
        {"resting stick", {}, 0.1f, 0.05f, {0, 0}, false},
        {"stick and key add up to a full step", {Key::D}, 0.7f, 0, {1, 0}, false},
    };
    // The rows show the limits: a stick at (0.1, 0.05) reads as rest, and D with the stick at 0.7
    // would be 1.7 but stops at 1. Two arrows give (-1, 1), so the limit applies to each axis and
    // not to the length.
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Key k : c.keys) Play().HoldKey(k, 1);
        if (c.stickX != 0) Play().HoldGamepadAxis(GamepadAxis::LeftX, c.stickX, 1);
        if (c.stickY != 0) Play().HoldGamepadAxis(GamepadAxis::LeftY, c.stickY, 1);
        Frames(1);
        // A new reader for each row carries nothing over from the row before. It must read in this
        // very frame, while the one-frame holds are still down.
        ControlReader reader;
        const KitControls read = reader.Read();
        EXPECT_NEAR(read.move.x, c.move.x, 1e-4f);
        EXPECT_NEAR(read.move.y, c.move.y, 1e-4f);
        EXPECT_EQ(read.run, c.run);
        // Lets the holds end and their release edges pass, so the next row starts with nothing
        // pressed.
        Frames(2);
    }
}

TEST_F(DeviceInputTest, AReboundKeyDoesTheActionAndTheOldKeyNoLonger) {
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);  // a round out, so a reload can start
    Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
    Play().HoldKey(Key::R, 1);
    Frames(2);
    EXPECT_FALSE(rig.weapon->IsReloading()) << "R is no longer the reload key";
    Play().HoldKey(Key::T, 1);
    // The rifle reloads for 1 s, or 16 frames, so it cannot have finished by the check.
    Frames(2);
    EXPECT_TRUE(rig.weapon->IsReloading());
}

TEST_F(DeviceInputTest, ASideButtonBoundToReloadReloads) {
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Bindings::Bind(Action::Reload, Control::OfMouse(3));
    // Tries the neighbouring button first, to show that the binding matches the exact button
    // number.
    Play().HoldMouse(4, 1);
    Frames(2);
    EXPECT_FALSE(rig.weapon->IsReloading()) << "the other side button is not reload";
    Play().HoldMouse(3, 1);
    Frames(2);
    EXPECT_TRUE(rig.weapon->IsReloading());
    // The single shot is the PullTrigger call above; neither side button added one.
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 1) << "a side button is no shot";
}

TEST_F(DeviceInputTest, FireBoundToAKeyFiresAndTheMouseButtonNoLonger) {
    Bindings::Bind(Action::Fire, Control::OfKey(Key::Space));
    // Press and release get a frame each, so the old fire button is seen both going down and
    // coming up without a shot.
    Play().PressMouse(0, {640, 360});
    Frames(1);
    Play().ReleaseMouse(0, {640, 360});
    Frames(1);
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 0);
    Play().HoldKey(Key::Space, 1);
    Frames(2);
    EXPECT_EQ(rig.weapon->LastShot().shotsFired, 1);
}

TEST_F(DeviceInputTest, WithHoldToZoomTheScopeIsUpOnlyWhileTheButtonIsHeld) {
    OptionsStore::Edit([](PlayerOptions& o) { o.holdToZoom = true; });
    Play().PressMouse(1, {640, 360});
    Frames(2);
    EXPECT_TRUE(rig.player->zoomed);
    Play().ReleaseMouse(1, {640, 360});
    Frames(2);
    EXPECT_FALSE(rig.player->zoomed) << "letting go lowers the scope";

    OptionsStore::Edit([](PlayerOptions& o) { o.holdToZoom = false; });
    Play().ClickMouse({640, 360}, 1);
    // Press, release and one frame more: with the option off, the release must not lower the
    // scope.
    Frames(3);
    EXPECT_TRUE(rig.player->zoomed) << "a click toggles it up and it stays";
}

TEST_F(DeviceInputTest, SensitivityAndInvertOptionsReachTheLook) {
    OptionsStore::Edit([](PlayerOptions& o) {
        o.mouseSensitivity = 2;
        o.invertY = true;
    });
    Play().Look({10, -10}, 1);  // right and up
    Frames(1);
    // The sensitivity of 2 doubles 10 pixels to 20 on both axes. Moving up would normally give +20
    // vertically, and the inversion turns it into -20.
    EXPECT_NEAR(rig.look->Horizontal(), 20 * rig.look->mouseDegreesPerPixel, 1e-4f);
    EXPECT_NEAR(rig.look->Vertical(), -20 * rig.look->mouseDegreesPerPixel, 1e-4f) << "inverted: down";
}

TEST_F(DeviceInputTest, ThroughTheScopeTheLookSlowsByTheZoomAndTheScopeSensitivity) {
    OptionsStore::Edit([](PlayerOptions& o) { o.scopeSensitivity = 2; });
    ASSERT_TRUE(rig.weapon->SetZoom(true));
    Frames(1);
    const float scale = LookController::ScopeViewScale(rig.camera->fieldOfView, rig.weapon->NormalView());
    // Below 0.5, even the doubled scope sensitivity leaves the look slower than without the scope.
    ASSERT_LT(scale, 0.5f) << "the scope narrows the view";
    Play().Look({100, 0}, 1);
    Frames(1);
    EXPECT_NEAR(rig.look->Horizontal(), 100 * rig.look->mouseDegreesPerPixel * 2 * scale, 1e-3f);
}

TEST_F(DeviceInputTest, TheFieldOfViewOptionSetsThePlayersViewButNotTheScopes) {
    rig.weapon->followPlayerFieldOfView = true;
    OptionsStore::Edit([](PlayerOptions& o) { o.fieldOfView = 100; });
    Frames(1);
    EXPECT_NEAR(rig.camera->fieldOfView, OptionsStore::Current().VerticalFieldOfView(), 1e-3f);
    // The option is a horizontal angle and the camera's a vertical one: 2 * atan(tan(50°) * 9 /
    // 16) is about 67.67. The same sum for 60 degrees gives the 35.98 checked at the end.
    EXPECT_NEAR(rig.camera->fieldOfView, 67.67f, 0.05f) << "100 degrees across a 16:9 screen";
    ASSERT_TRUE(rig.weapon->SetZoom(true));
    // 20 is the first of the rifle's zoom levels, and it applies at once, without a frame in
    // between.
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 20) << "the scope keeps the weapon's zoom";
    // The scope has to come down first, since the option does not touch the camera while zoomed.
    rig.weapon->Unzoom();
    OptionsStore::Edit([](PlayerOptions& o) { o.fieldOfView = 60; });
    Frames(1);
    EXPECT_NEAR(rig.camera->fieldOfView, 35.98f, 0.05f);
}

}  // namespace
