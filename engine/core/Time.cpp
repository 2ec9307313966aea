/*
 * Static access to the current runtime's Clock; each call fetches the clock anew through Current,
 * so no reference is kept between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace vantage {

Clock& Time::Current() { return Runtime::Get().GetClock(); }
float Time::DeltaTime() { return Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Current().fixedDeltaTime; }
// Zero, negative and NaN input all become 0.0001, so the step stays positive.
void Time::SetFixedDeltaTime(float seconds) { Current().fixedDeltaTime = seconds > 0 ? seconds : 0.0001f; }
double Time::TimeSinceStart() { return Current().time; }
double Time::RealTimeSinceStart() { return Current().unscaledTime; }
float Time::TimeScale() { return Current().EffectiveTimeScale(); }
void Time::SetTimeScale(float scale) { Current().timeScale = scale > 0 ? scale : 0; }
void Time::Hold() { ++Current().holds; }
// A release without a matching hold is ignored, which keeps the count from going below 0.
void Time::ReleaseHold() {
    if (Current().holds > 0) --Current().holds;
}
bool Time::Held() { return Current().holds > 0; }
int64_t Time::FrameCount() { return Current().frameCount; }

}  // namespace vantage
