#pragma once
// Sampled sound at the mixer's rate: interleaved float samples in -1..1, mono or stereo.
#include <memory>
#include <string>
#include <vector>

namespace vantage {

/// Frames per second of every clip and of the mixer.
constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    std::string name;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // FrameCount() * channels values, channels interleaved

    int FrameCount() const { return channels > 0 ? int(samples.size() / size_t(channels)) : 0; }
    /// Seconds of sound.
    double Length() const { return double(FrameCount()) / kAudioSampleRate; }
    /// One channel of one frame; a mono clip answers the same value for both channels.
    float At(int frame, int channel) const {
        return samples[size_t(frame) * size_t(channels) + size_t(channels > 1 ? channel : 0)];
    }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// The same sound at kAudioSampleRate, from `fromRate` frames per second (linear interpolation).
AudioClip ResampleToMixerRate(const AudioClip& clip, int fromRate);

}  // namespace vantage
