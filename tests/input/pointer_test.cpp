/*
 * Checks mouse and touch state frame by frame, with all input coming from the script. Position and
 * held buttons persist between frames, while deltas, scroll and edges belong to a single frame.
 * Touches go through phases and stay listed for one frame after they end, so a reader polling once
 * per frame can see the ending.
 */
#include <gtest/gtest.h>

#include "InputTestKit.h"

using namespace vantage;
using namespace vantage::testing;

TEST(MouseInput, ClickPressesNowAndReleasesNextFrame) {
    InputWorld w;
    w.script().ClickMouse({300, 200}, 1);
    w.Frame();
    EXPECT_EQ(Input::MousePosition(), Vec2(300, 200));
    // The pointer starts at (0, 0), so the first jump counts in full as motion.
    EXPECT_EQ(Input::MouseDelta(), Vec2(300, 200)) << "moving there is motion, as with a real mouse";
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    w.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MouseDelta(), Vec2(0, 0));
    w.Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST(MouseInput, PressMoveReleaseDrag) {
    InputWorld w;
    w.script().PressMouse(0, {10, 10});
    w.Frame();
    w.script().MoveMouse({40, 50});
    w.Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Measured from the press position: 40 - 10 and 50 - 10.
    EXPECT_EQ(Input::MouseDelta(), Vec2(30, 40));
    w.script().ReleaseMouse(0, {40, 50});
    w.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 50));
}

TEST(MouseInput, LookDeltasLastTheirFramesAndLeaveThePointer) {
    InputWorld w;
    w.script().MoveMouse({640, 360});
    w.Frame();
    // Look supplies motion without moving the pointer, so the delta and the position part ways
    // here. The fourth frame shows that the motion stops by itself.
    w.script().Look({5, -3}, 3);
    for (int frame = 1; frame <= 4; ++frame) {
        w.Frame();
        EXPECT_EQ(Input::MouseDelta(), frame <= 3 ? Vec2(5, -3) : Vec2(0, 0)) << frame;
        EXPECT_EQ(Input::MousePosition(), Vec2(640, 360)) << frame;
    }
}

TEST(MouseInput, ScrollIsPerFrame) {
    InputWorld w;
    w.script().Scroll({0, 2});
    // Scrolls queued for the same frame add up, 2 + 1 = 3, and do not replace one another.
    w.script().Scroll({0, 1});
    w.Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 3));
    w.Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 0));
}

TEST(TouchInput, PhasesBeganMovedStationaryEnded) {
    InputWorld w;
    w.input.SetScreenSize(800, 600);
    w.script().TouchBegin(7, {100, 150});
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 100, 1e-3);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 150, 1e-3);
    // With no event for the finger, Began turns into Stationary; the phase does not linger.
    w.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    w.script().TouchMove(7, {120, 140});
    w.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta runs from the last position: 120 - 100 = 20 and 140 - 150 = -10.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 20, 1e-3);
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.y, -10, 1e-3);
    w.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
    w.script().TouchEnd(7, {120, 140});
    w.Frame();
    // The ended touch still counts in this frame and is dropped in the next, so code that handles
    // Ended must do so now.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    w.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchInput, TapWithinOneFrameBeginsThenEnds) {
    InputWorld w;
    w.script().TouchBegin(1, {50, 50});
    w.script().TouchEnd(1, {50, 50});
    // As with a key tapped between frames, the end waits a frame so that Began is seen first.
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    w.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchInput, FingersAreTrackedApart) {
    InputWorld w;
    w.script().TouchBegin(1, {10, 10});
    w.script().TouchBegin(2, {500, 300});
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    w.script().TouchMove(2, {510, 300});
    w.script().TouchEnd(1, {10, 10});
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Once finger 1 is gone, finger 2 moves from index 1 to index 0. An index is therefore good
    // for one frame only; follow a finger by its id.
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(TouchInput, MovesAndEndsOfUnknownFingersAreIgnored) {
    InputWorld w;
    // Without a TouchBegin for id 9, neither call may create a touch, not even one that is already
    // ended.
    w.script().TouchMove(9, {1, 1});
    w.script().TouchEnd(9, {1, 1});
    w.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}
