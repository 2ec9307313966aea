/*
 * Converts a clip to the mixer's rate by stepping through the source at fractional positions and
 * blending the two neighbouring frames of each channel.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace vantage {

AudioClip ResampleToMixerRate(const AudioClip& clip, int fromRate) {
    if (fromRate == kAudioSampleRate || fromRate <= 0 || clip.FrameCount() == 0) return clip;
    const int inFrames = clip.FrameCount();
    // Source frames per output frame: from 22050 it is 0.5, so 100 frames become 200.
    const double step = double(fromRate) / kAudioSampleRate;
    const int outFrames = std::max(1, int(std::llround(inFrames / step)));
    AudioClip out;
    out.name = clip.name;
    out.channels = clip.channels;
    out.samples.resize(size_t(outFrames) * size_t(clip.channels));
    for (int i = 0; i < outFrames; ++i) {
        const double src = i * step;
        const int a = std::min(int(src), inFrames - 1);
        // Held at the last frame: position 99.5 of 100 frames has no frame 100 to blend with.
        const int b = std::min(a + 1, inFrames - 1);
        const float t = float(src - a);
        for (int c = 0; c < clip.channels; ++c)
            out.samples[size_t(i) * clip.channels + c] =
                clip.At(a, c) + (clip.At(b, c) - clip.At(a, c)) * t;
    }
    return out;
}

}  // namespace vantage
