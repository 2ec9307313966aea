#pragma once
// One sound being played: a clip, how far into it, and how long until it starts. Positions are
// whole sample frames so every device keeps exactly the same play state.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMath.h"

namespace vantage {

struct Voice {
    ClipPtr clip;
    int64_t position = 0;     // frames of the clip already played
    int64_t delayFrames = 0;  // frames of silence left before it starts
    float volumeScale = 1;
    bool loop = false;

    /// Plays `frames` frames: what is left of the delay first, then the clip. Adds the sound into
    /// `mix` (stereo, interleaved, `frames` long) when it is not null. Returns false once a
    /// non-looping clip has played to its end (or there is no clip).
    bool Advance(int frames, float* mix, StereoGain gain);
};

}  // namespace vantage
