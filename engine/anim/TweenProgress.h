#pragma once
// Where a forwards-and-backwards animation stands: its progress from the "from" end (0) to the
// "to" end (1), the way it is playing and the delay before it moves. The widget and transform
// tweens share it.
#include <algorithm>

namespace vantage {

struct TweenProgress {
    float progress = 0;
    int direction = 0;  // +1 forwards, -1 backwards, 0 still
    float wait = 0;     // seconds left of the delay

    void Play(int way, float delay) {
        direction = way;
        wait = delay;
    }
    void Jump(float to) {
        progress = std::clamp(to, 0.0f, 1.0f);
        direction = 0;
    }
    /// Advances by `dt` seconds of a `duration`-second run; false when nothing moved.
    bool Advance(float dt, float duration) {
        if (direction == 0) return false;
        if (wait > 0) {
            const float used = std::min(wait, dt);
            wait -= used;
            dt -= used;
            if (dt <= 0) return false;
        }
        const float step = duration > 0 ? dt / duration : 1.0f;
        progress = std::clamp(progress + float(direction) * step, 0.0f, 1.0f);
        if ((direction > 0 && progress >= 1) || (direction < 0 && progress <= 0)) direction = 0;
        return true;
    }
};

}  // namespace vantage
