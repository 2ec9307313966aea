#pragma once
// Slow motion for the killing shot: 0.1 scaled seconds after a request the global time scale
// drops to `slowdownFactor` (and the fixed physics step to half of it); while enabled, a ramp
// lifts the time scale back towards 1 over `slowdownLength` real seconds.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class TimeScaleController : public vantage::Component {
public:
    /// Scaled seconds from a request to the drop.
    static constexpr float kDropDelay = 0.1f;

    vantage::RoutineHandle slowDownRoutine;
    float slowdownFactor = 0.05f;
    /// Real seconds the ramp takes from 0 to 1.
    float slowdownLength = 2;

    /// (Re)starts the drop: a request within the delay of the last one restarts the wait.
    void DoSlowmotion();
    /// Normal time now. A drop still pending is not cancelled.
    void SpeedUpTime();
    vantage::Routine SlowMotionDelay();

    void Update() override;
};
