#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace vantage {

namespace {
// Held for longer than half a cycle of the lowest thump, so the gain does not ride its waves.
constexpr int kHoldFrames = kAudioSampleRate / 50;  // 20 ms
// Then back to full gain with a 60 ms time constant: short enough that the quiet sounds after
// a shot are not left ducked, long enough to be heard as the shot's loudness, not a wobble.
const float kRelease = 1.0f - std::exp(-1.0f / (0.06f * float(kAudioSampleRate)));
}  // namespace

void Limiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float needed = peak > kCeiling ? 1.0f - kCeiling / peak : 0.0f;  // as a cut
        if (needed > cut_) {
            cut_ = needed;
            holdLeft_ = kHoldFrames;
        } else if (holdLeft_ > 0) {
            --holdLeft_;
        } else if (cut_ > 0) {
            // The cut itself shrinks: a gain just under 1 would stall a float's step short of it.
            cut_ = std::max(needed, cut_ * (1.0f - kRelease));
            if (cut_ < 1e-6f) cut_ = 0;  // then quiet sounds pass untouched
        }
        if (cut_ > 0) {
            left *= 1.0f - cut_;
            right *= 1.0f - cut_;
        }
    }
}

}  // namespace vantage
