// Slow motion: the drop 0.1 scaled seconds after the last request, and the ramp back.
#include "tests/cinematics/cinematics_fixture.h"

namespace cinematics_test {
namespace {

struct SlowMotion : CinematicsFixture {
    /// A controller whose ramp takes `rampSeconds` (a very long one lifts nothing measurable).
    TimeScaleController* Controller(float rampSeconds = 1e9f) {
        auto* c = world().CreateObject("Sequencer")->AddComponent<TimeScaleController>();
        c->slowdownLength = rampSeconds;
        return c;
    }
    TimeScaleController* Dropper() { return Controller(); }
};

TEST_F(SlowMotion, TheDropComesAfterATenthOfAScaledSecond) {
    TimeScaleController* d = Dropper();
    Frames(1);
    d->DoSlowmotion();
    Frames(6);  // 6/64 s < 0.1 s
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Frames(1);  // 7/64 s
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.025f);
    EXPECT_TRUE(d->slowDownRoutine.Empty());
}

TEST_F(SlowMotion, ARequestWithinTheDelayRestartsIt) {
    TimeScaleController* d = Dropper();
    Frames(1);
    d->DoSlowmotion();
    Frames(4);
    d->DoSlowmotion();
    Frames(6);  // 10 frames after the first request, 6 after the second
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
}

TEST_F(SlowMotion, SpeedingUpDoesNotCancelAPendingDrop) {
    TimeScaleController* d = Dropper();
    Frames(1);
    d->DoSlowmotion();
    Frames(2);
    d->SpeedUpTime();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Frames(5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
}

TEST_F(SlowMotion, TheRampLiftsTheTimeScaleInRealTimeAndStopsAtOne) {
    Controller(2);
    Frames(1);
    Time::SetTimeScale(0.05f);
    Frames(32);  // half a real second at 0.5 a second
    EXPECT_NEAR(Time::TimeScale(), 0.3f, 1e-5f);
    Frames(60);  // 1.9 s from 0.05 in all: 1
    EXPECT_NEAR(Time::TimeScale(), 0.05f + 92.0f / 128, 1e-4f);
    Frames(30);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Frames(10);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    Time::SetTimeScale(0);  // a pause is lifted too while the ramp runs
    Frames(1);
    EXPECT_GT(Time::TimeScale(), 0);
}

}  // namespace
}  // namespace cinematics_test
