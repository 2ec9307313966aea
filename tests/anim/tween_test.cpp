/*
 * Plays path, widget and transform tweens over simulated frames of 0.02 s and compares the result
 * with positions worked out by hand from speed or duration. A tween is configured first, then
 * started by a call or by its object being switched on, and read after a known number of frames.
 * The global time scale tells the kinds apart: at zero, paths and transform tweens stand still
 * while widget tweens keep playing. Tests that change it set it back to 1 afterwards, because
 * later frames depend on it.
 */
#include "engine/anim/TransformTween.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/UiTween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

using TweenTest = AnimFixture;

// Makes a walker at the origin, which need not be one of its points. Points and speed are filled
// in before EndBuild(), so they are in place before the first frame. The world owns the returned
// component.
TweenPath* Walker(World& world, std::vector<Vec3> points, float speed) {
    world.BeginBuild();
    GameObject* o = world.CreateObject("Walker");
    auto* t = o->AddComponent<TweenPath>();
    t->points = std::move(points);
    t->speed = speed;
    world.EndBuild();
    return t;
}

TEST_F(TweenTest, PathMovesThroughItsPointsAtItsSpeedAndCanBePaused) {
    // The walker starts at the origin, 4 units short of the first point, so one second at speed 2
    // brings it half-way there.
    TweenPath* t = Walker(world, {{0, 0, 4}, {4, 0, 4}}, 2);
    Seconds(1);
    EXPECT_NEAR(glm::distance(t->transform().Position(), Vec3(0, 0, 2)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(t->transform().Forward(), Vec3(0, 0, 1)), 0.0f, 1e-4f);
    t->Pause();
    Seconds(1);
    EXPECT_NEAR(t->transform().Position().z, 2.0f, 1e-3f);
    EXPECT_TRUE(t->IsPaused());
    t->Resume();
    Seconds(2);  // past the corner: 2 to it, 2 along the next leg
    EXPECT_NEAR(glm::distance(t->transform().Position(), Vec3(2, 0, 4)), 0.0f, 1e-3f);
    EXPECT_EQ(t->TargetIndex(), 1);
    // Only 2 units are left, 1 s of walking; the spare time checks that it stays on the last point
    // once finished.
    Seconds(5);
    EXPECT_TRUE(t->Finished());
    EXPECT_NEAR(glm::distance(t->transform().Position(), Vec3(4, 0, 4)), 0.0f, 1e-4f);
}

TEST_F(TweenTest, PathLoopsAndTurnsRound) {
    // The path is 2 units long at speed 1, so after 3 s both modes are 1 unit into the way back.
    // Ping-pong without loop is done after 4 s and rests at its first point for what remains of
    // the 10 s.
    struct Case { bool loop, pingPong; float seconds; Vec3 expected; bool finished; } cases[] = {
        {true, false, 3, {0, 0, 1}, false},   // 2 to the end, then 1 back towards the first point... via wrap
        {false, true, 3, {0, 0, 1}, false},   // turned round at the end
        {false, true, 10, {0, 0, 0}, true},   // one round trip and stop
    };
    for (const Case& c : cases) {
        TweenPath* t = Walker(world, {{0, 0, 0}, {0, 0, 2}}, 1);
        t->loop = c.loop;
        t->pingPong = c.pingPong;
        Seconds(c.seconds);
        EXPECT_NEAR(glm::distance(t->transform().Position(), c.expected), 0.0f, 1e-3f) << c.loop << c.pingPong;
        EXPECT_EQ(t->Finished(), c.finished);
        world.DestroyImmediate(&t->gameObject());
    }
}

TEST_F(TweenTest, ALoopThatJumpsToItsFirstPointStartsOverThereAndSaysSo) {
    // Set down half-way, heading for the exit first: 2 units to the exit, then in at the entry.
    TweenPath* t = Walker(world, {{0, 0, -4}, {0, 0, 4}}, 1);
    t->transform().SetPosition(Vec3(0, 0, 2));
    t->loop = true;
    t->jumpToFirst = true;
    // Point 1 is the exit at z = 4, so the walker goes there first instead of back to the entry.
    // This is set before any frame has moved it.
    t->startPoint = 1;
    int loops = 0;
    t->onLoop.AddListener([&] { ++loops; });
    Seconds(1.5f);
    EXPECT_NEAR(t->transform().Position().z, 3.5f, 1e-3f);
    EXPECT_EQ(loops, 0);
    Seconds(1.0f);  // the exit is passed: put at the entry, never travelling back across
    EXPECT_EQ(loops, 1);
    // The exit is reached after 2 s; the other 0.5 s is walked from the entry at -4, which gives
    // about -3.5.
    EXPECT_LT(t->transform().Position().z, -3.0f);
    EXPECT_EQ(t->TargetIndex(), 1);
    // The second arrival at the exit comes 10 s after the start, and 10.5 s have now passed, so
    // exactly one more loop is counted.
    Seconds(8.0f);  // one whole pass of 8 units more
    EXPECT_EQ(loops, 2);
    // Without the jump the loop travels back to its first point and starts over there.
    TweenPath* back = Walker(world, {{0, 0, 0}, {0, 0, 2}}, 1);
    back->loop = true;
    int backLoops = 0;
    back->onLoop.AddListener([&] { ++backLoops; });
    Seconds(2.5f);
    // The walker turns at z = 2 after 2 s and is still on its way back at 1.5, so the loop is
    // counted before it reaches the first point again.
    EXPECT_EQ(backLoops, 1);
    EXPECT_NEAR(back->transform().Position().z, 1.5f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsThePath) {
    TweenPath* t = Walker(world, {{0, 0, 10}}, 1);
    Time::SetTimeScale(0);
    Seconds(1);
    Time::SetTimeScale(1);
    EXPECT_EQ(t->transform().Position(), Vec3(0));
}

TEST_F(TweenTest, WidgetTweenPlaysForwardsAndBackwards) {
    GameObject* button = world.CreateObject("Button");
    auto* rect = button->AddComponent<UiRect>();
    auto* image = button->AddComponent<UiImage>();
    // The image's own alpha scales the tween's, so a full fade-in ends at 0.8 and not at 1.
    image->color.a = 0.8f;
    auto* tween = button->AddComponent<UiTween>();
    tween->animatePosition = true;
    tween->fromPosition = Vec3(0, -100, 0);
    tween->toPosition = Vec3(0, 50, 0);
    tween->animateAlpha = true;
    tween->fromAlpha = 0;
    tween->toAlpha = 1;
    tween->duration = 0.5f;
    tween->ease = Ease::Linear;
    tween->PlayForward();
    // No frame has run yet: PlayForward() itself puts the widget at its starting position.
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, -100));
    Frames(10);  // 0.2 s
    // 0.2 s of 0.5 s is 0.4 of the way: -100 + 150 * 0.4 = -40.
    EXPECT_NEAR(rect->anchoredPosition.y, -40.0f, 0.01f);
    EXPECT_NEAR(image->color.a, 0.8f * 0.4f, 1e-4f);
    Frames(20);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, 50));
    EXPECT_NEAR(image->color.a, 0.8f, 1e-5f);
    tween->PlayBackward();
    Time::SetTimeScale(0);  // widgets move on real time while the game is paused
    // 25 frames are 0.5 s, the whole duration, so the tween gets back to exactly 0.
    Frames(25);
    Time::SetTimeScale(1);
    EXPECT_EQ(tween->Progress(), 0.0f);
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, -100));
}

TEST_F(TweenTest, ObjectTweenMovesTheTransformAndIsFoundByItsTarget) {
    GameObject* target = world.CreateObject("Target");
    GameObject* holder = world.CreateObject("Tweens");
    auto* raise = holder->AddComponent<UiTween>();
    raise->target = target;
    raise->animatePosition = true;
    raise->fromPosition = Vec3(0, -1, 0);
    raise->toPosition = Vec3(0, 0, 0);
    raise->animateScale = true;
    raise->fromScale = Vec3(0.5f);
    raise->toScale = Vec3(1);
    raise->duration = 0.2f;
    raise->delay = 0.1f;
    raise->SetProgress(1);
    EXPECT_EQ(target->transform().LocalPosition(), Vec3(0));
    // Returns how many tweens it started. They are matched by the object they move, so the holder
    // that carries the component gives 0.
    EXPECT_EQ(UiTween::PlayBackwardsOn(*target), 1);
    EXPECT_EQ(UiTween::PlayBackwardsOn(*holder), 0);
    Frames(8);  // the 0.1 s delay, then 0.06 s of the 0.2 s
    // The ease is left at its default here, so only the range is checked, not an exact height.
    EXPECT_GT(target->transform().LocalPosition().y, -1.0f);
    EXPECT_LT(target->transform().LocalPosition().y, 0.0f);
    Frames(10);
    EXPECT_EQ(target->transform().LocalPosition(), Vec3(0, -1, 0));
    EXPECT_EQ(target->transform().LocalScale(), Vec3(0.5f));
}

TEST_F(TweenTest, TransformTweenSwingsUpOnGameTimeAndDownAgain) {
    world.BeginBuild();
    GameObject* board = world.CreateObject("Board");
    auto* swing = board->AddComponent<TransformTween>();
    swing->animateRotation = true;
    swing->fromRotation = Vec3(-90, 0, 0);
    swing->toRotation = Vec3(0, 0, 0);
    swing->animatePosition = true;
    swing->fromPosition = Vec3(0, -0.5f, 0);
    swing->toPosition = Vec3(0, 0, 0);
    swing->duration = 0.2f;
    swing->ease = Ease::Linear;
    world.EndBuild();
    swing->SetProgress(0);
    // Turning by -90 degrees about X takes the up axis from +Y to -Z.
    EXPECT_NEAR(glm::distance(board->transform().Up(), Vec3(0, 0, -1)), 0.0f, 1e-4f) << "lying flat";
    swing->PlayForward();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(swing->Progress(), 0) << "game time: the pause holds it";
    Time::SetTimeScale(1);
    Frames(5);  // half of 0.2 s
    EXPECT_NEAR(swing->Progress(), 0.5f, 1e-3f);
    EXPECT_NEAR(board->transform().LocalPosition().y, -0.25f, 1e-3f);
    // Half-way the board is at -45 degrees, so its up axis lies evenly between +Y and -Z.
    EXPECT_NEAR(glm::distance(board->transform().Up(), glm::normalize(Vec3(0, 1, -1))), 0.0f, 1e-3f) << "half way up";
    Frames(10);
    EXPECT_FALSE(swing->IsPlaying());
    EXPECT_NEAR(glm::distance(board->transform().Up(), Vec3(0, 1, 0)), 0.0f, 1e-4f) << "standing";
    swing->PlayBackward();
    Frames(20);
    EXPECT_EQ(swing->Progress(), 0);
    EXPECT_NEAR(board->transform().LocalPosition().y, -0.5f, 1e-4f);
}

TEST_F(TweenTest, TransformTweenPlaysAgainFromTheStartEachTimeItsObjectComesBackWhenAskedTo) {
    world.BeginBuild();
    GameObject* board = world.CreateObject("Board");
    auto* swing = board->AddComponent<TransformTween>();
    swing->animatePosition = true;
    swing->fromPosition = Vec3(0, -1, 0);
    swing->duration = 0.25f;
    swing->playOnEnable = true;
    world.EndBuild();
    // Nothing calls PlayForward(): playOnEnable starts the first play, and 0.4 s is more than its
    // 0.25 s.
    Frames(20);
    EXPECT_EQ(swing->Progress(), 1);
    board->SetActive(false);
    // Progress is read with no frame in between, so the rewind to 0 has to happen during the
    // switch-on itself.
    board->SetActive(true);
    EXPECT_EQ(swing->Progress(), 0) << "raised again from the bottom";
    EXPECT_TRUE(swing->IsPlaying());
}

}  // namespace
}  // namespace vantage::test
