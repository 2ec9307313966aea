#include "game/cinematics/TimeScaleController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

using namespace vantage;

namespace {
constexpr float kInstantRate = 1e6f;
}

void TimeScaleController::DoSlowmotion() {
    if (slowDownRoutine.IsRunning()) StopRoutine(slowDownRoutine);
    slowDownRoutine = StartRoutine(SlowMotionDelay());
}

void TimeScaleController::SpeedUpTime() { Time::SetTimeScale(1); }

Routine TimeScaleController::SlowMotionDelay() {
    co_await WaitSeconds(kDropDelay);
    Time::SetTimeScale(slowdownFactor);
    // Half the time scale, so the physics keeps up with the slowed bodies.
    Time::SetFixedDeltaTime(0.5f * Time::TimeScale());
    slowDownRoutine.Reset();
}

void TimeScaleController::Update() {
    // A ramp of no length is a jump back to normal time.
    const float rate = slowdownLength > 0 ? 1.0f / slowdownLength : kInstantRate;
    Time::SetTimeScale(math::Clamp(Time::TimeScale() + rate * Time::UnscaledDeltaTime(), 0, 1));
}
