/*
 * Pins down when keyboard and gamepad changes become visible through the static Input queries.
 * Each test with an InputWorld queues scripted actions, steps with Frame(), and then reads the
 * state of that one frame. Queued input has no effect until the next Frame(), so the order of
 * script calls, frames and checks is the substance of each test. The last two tests build no world
 * and check what the same queries answer when no input system is current.
 */
#include <gtest/gtest.h>

#include "InputTestKit.h"

using namespace vantage;
using namespace vantage::testing;

namespace {

struct KeyFrame { bool held, down, up; };

KeyFrame Read(Key k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

// The frame number only labels a failure; it does not advance anything, so the caller must step
// the world first. Comparing the flags one by one shows which of the three broke.
void ExpectFrame(Key k, KeyFrame expected, int frame) {
    const KeyFrame got = Read(k);
    EXPECT_EQ(got.held, expected.held) << "held, frame " << frame;
    EXPECT_EQ(got.down, expected.down) << "down, frame " << frame;
    EXPECT_EQ(got.up, expected.up) << "up, frame " << frame;
}

}  // namespace

TEST(KeyEdges, DownInTheFirstFrameOnlyAndUpInTheReleaseFrame) {
    InputWorld w;
    w.script().PressKey(Key::Space);
    EXPECT_FALSE(Input::GetKey(Key::Space)) << "scripted input waits for the next frame";
    w.Frame();
    ExpectFrame(Key::Space, {true, true, false}, 1);
    w.Frame();
    ExpectFrame(Key::Space, {true, false, false}, 2);
    w.Frame();
    ExpectFrame(Key::Space, {true, false, false}, 3);
    w.script().ReleaseKey(Key::Space);
    w.Frame();
    ExpectFrame(Key::Space, {false, false, true}, 4);
    w.Frame();
    ExpectFrame(Key::Space, {false, false, false}, 5);
}

TEST(KeyEdges, HoldForNFrames) {
    for (int n : {1, 2, 5}) {
        InputWorld w;
        w.script().HoldKey(Key::W, n);
        // Two frames beyond the hold are needed: one for the release edge and one to prove the
        // edge is gone. For n = 2 the key is held in frames 1 and 2, down in 1, up in 3, and
        // silent in 4.
        for (int frame = 1; frame <= n + 2; ++frame) {
            w.Frame();
            const bool held = frame <= n;
            ExpectFrame(Key::W, {held, frame == 1, frame == n + 1}, frame);
        }
        EXPECT_TRUE(w.script().Idle());
    }
}

TEST(KeyEdges, PressAndReleaseBetweenTwoFramesIsStillATap) {
    InputWorld w;
    w.script().PressKey(Key::E);
    w.script().ReleaseKey(Key::E);
    // Both events are already waiting, yet the release is put off to frame 2. Applying both at
    // once would leave the key unheld at every query and lose the tap.
    w.Frame();
    ExpectFrame(Key::E, {true, true, false}, 1);
    w.Frame();
    ExpectFrame(Key::E, {false, false, true}, 2);
}

TEST(KeyEdges, KeysAreIndependentAndAnyKeyReportsThem) {
    InputWorld w;
    w.script().HoldKey(Key::A, 3);
    w.Frame();
    w.script().HoldKey(Key::LeftShift, 1);
    w.Frame();
    EXPECT_TRUE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKeyDown(Key::LeftShift));
    EXPECT_TRUE(Input::AnyKeyDown());
    // A was pressed a frame earlier and held for three, so it is still down here and keeps AnyKey
    // true while LeftShift releases.
    w.Frame();
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));
}

TEST(KeyEdges, BackIsEscapeTheBackKeyOrThePadsBack) {
    InputWorld w;
    // A two-frame hold followed over three frames covers press, hold and release, so only the
    // press may count. It also leaves the control up before the next case, which shares this
    // world.
    auto backFrames = [&](auto press) {
        press();
        std::vector<bool> seen;
        for (int i = 0; i < 3; ++i) {
            w.Frame();
            seen.push_back(Input::BackPressed());
        }
        return seen;
    };
    const std::vector<bool> once = {true, false, false};
    EXPECT_EQ(backFrames([&] { w.script().HoldKey(Key::Escape, 2); }), once);
    EXPECT_EQ(backFrames([&] { w.script().HoldKey(Key::Back, 2); }), once);
    EXPECT_EQ(backFrames([&] { w.script().HoldGamepadButton(GamepadButton::Back, 2); }), once);
    EXPECT_EQ(backFrames([&] { w.script().HoldKey(Key::Enter, 2); }), std::vector<bool>(3, false));
}

TEST(GamepadInput, TriggersSticksAndButtons) {
    InputWorld w;
    EXPECT_FALSE(Input::GamepadConnected());
    w.script().HoldGamepadAxis(GamepadAxis::RightTrigger, 0.8f, 2);
    w.script().SetGamepadAxis(GamepadAxis::LeftY, 1.0f);
    w.script().SetGamepadAxis(GamepadAxis::LeftX, -0.5f);
    w.script().HoldGamepadButton(GamepadButton::A, 1);
    w.Frame();
    EXPECT_TRUE(Input::GamepadConnected());
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.8f, 1e-4);
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftY), 1.0f, 1e-4) << "pushed away is +y";
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftX), -0.5f, 1e-4);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
    w.Frame();
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.8f, 1e-4);
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::A));
    w.Frame();
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftY), 1.0f, 1e-4) << "set axes stay set";
}

TEST(GamepadInput, OutOfRangeValuesAreClamped) {
    InputWorld w;
    w.script().SetGamepadAxis(GamepadAxis::LeftTrigger, -1.0f);
    w.script().SetGamepadAxis(GamepadAxis::RightX, 7.0f);
    w.Frame();
    // The lower bound differs by axis: a trigger rests at 0, so -1 becomes 0, while a stick stops
    // at 1, so 7 becomes 1.
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftTrigger), 0.0f);
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightX), 1.0f, 1e-6);
}

TEST(InputWithoutASystem, AnswersNothingPressed) {
    EXPECT_EQ(InputSystem::Current(), nullptr);
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
    EXPECT_EQ(Input::GetTouch(3).id, 0);
    EXPECT_TRUE(Input::InputString().empty());
}

TEST(InputWithoutASystem, CursorStateIsKeptWithoutAWindow) {
    Input::SetCursorLocked(true);
    EXPECT_TRUE(Input::CursorLocked());
    EXPECT_FALSE(Input::CursorVisible()) << "a locked cursor is hidden";
    // Unlocking first lets the next check show hiding without a lock. The test ends unlocked and
    // visible, so this static state does not leak into later tests.
    Input::SetCursorLocked(false);
    Input::SetCursorVisible(false);
    EXPECT_FALSE(Input::CursorVisible());
    Input::SetCursorVisible(true);
    EXPECT_TRUE(Input::CursorVisible());
}
