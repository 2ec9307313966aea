#pragma once
// The frame clocks. Scaled time is real time times the time scale; a time scale of 0 freezes
// every scaled clock, wait and countdown. All values are seconds.
#include <cstdint>

namespace vantage {

struct Clock {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame, after the clamp
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;             // as the game set it; see `holds`
    int holds = 0;                   // while above 0, scaled time stands still whatever the scale
    float fixedDeltaTime = 0.02f;    // scaled seconds per physics step
    float maximumDeltaTime = 0.1f;   // the clamp on a frame's real time
    double fixedTime = 0;            // scaled time of the last physics step
    int64_t frameCount = 0;

    /// The scale scaled time runs at now: 0 while held, else `timeScale`.
    float EffectiveTimeScale() const { return holds > 0 ? 0.0f : timeScale; }
};

/// Reads and sets the current runtime's clock.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double TimeSinceStart();
    static double RealTimeSinceStart();
    /// 0 while the game is held, else the scale last set.
    static float TimeScale();
    /// Negative values are treated as 0. While the game is held the value is kept and takes
    /// effect when the last hold is released.
    static void SetTimeScale(float scale);
    /// Holds the game (a full-screen ad is up): scaled time, physics and every scaled wait stop
    /// until each Hold has its ReleaseHold. Real-time clocks go on.
    static void Hold();
    static void ReleaseHold();
    static bool Held();
    static int64_t FrameCount();
    static Clock& Current();
};

}  // namespace vantage
