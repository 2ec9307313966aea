/*
 * Mixes one playing clip into a stereo buffer block by block, using up the start delay first and
 * then copying runs of frames until the block is full or the clip ends.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

namespace vantage {

bool Voice::Advance(int frames, float* mix, StereoGain gain) {
    const int64_t length = clip ? clip->FrameCount() : 0;
    // Checked before the delay, so a missing or empty clip ends at once, even when set to loop.
    if (length == 0) return false;
    int done = 0;
    // With 100 frames of delay left and a block of 256, the clip starts at frame 100 of the block.
    if (delayFrames > 0) {
        const int64_t wait = std::min<int64_t>(delayFrames, frames);
        delayFrames -= wait;
        done = int(wait);
    }
    while (done < frames) {
        if (position >= length) {
            if (!loop) return false;
            position = 0;
        }
        const int run = int(std::min<int64_t>(frames - done, length - position));
        if (mix) {
            const AudioClip& c = *clip;
            float* out = mix + size_t(done) * 2;
            for (int i = 0; i < run; ++i) {
                const int f = int(position) + i;
                out[2 * i] += gain.left * volumeScale * c.At(f, 0);
                out[2 * i + 1] += gain.right * volumeScale * c.At(f, 1);
            }
        }
        position += run;
        done += run;
    }
    return loop || position < length;
}

}  // namespace vantage
