#pragma once
// A runtime with an audio system on a device that records what it is given.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace vantage::testing {

class RecordingDevice : public AudioDevice {
public:
    explicit RecordingDevice(std::vector<float>& sink) : sink_(sink) {}
    bool WantsSamples() const override { return true; }
    void Submit(const float* stereo, int frames) override { sink_.insert(sink_.end(), stereo, stereo + 2 * frames); }
    std::string Name() const override { return "recording"; }

private:
    std::vector<float>& sink_;
};

/// A constant clip of exactly `seconds` (so lengths in frames are easy to reason about).
inline ClipPtr ConstantClip(double seconds, float value = 0.5f, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "constant";
    clip->channels = channels;
    clip->samples.assign(size_t(std::llround(seconds * kAudioSampleRate)) * size_t(channels), value);
    return clip;
}

/// 1/60 s frames: 735 sample frames each, so a 0.5 s clip lasts exactly 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

class AudioWorld {
public:
    explicit AudioWorld(bool recording)
        : system_(recording ? std::unique_ptr<AudioDevice>(std::make_unique<RecordingDevice>(output))
                            : std::make_unique<SilentAudioDevice>()) {
        runtime_.AddSystem(&system_);
    }
    AudioSource* Source(ClipPtr clip, bool playOnAwake = false) {
        GameObject* o = runtime_.GetWorld().CreateObject("Speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->clip = ClipRef(std::move(clip));
        s->playOnAwake = playOnAwake;
        if (playOnAwake) {  // the clip was set after OnEnable: play as the scene loader would
            s->Play();
        }
        return s;
    }
    void Frames(int n) { runtime_.RunFrames(n, kFrame); }
    Runtime& runtime() { return runtime_; }
    AudioSystem& system() { return system_; }

    std::vector<float> output;  // declared before the system that writes into it

private:
    Runtime runtime_;
    AudioSystem system_;
};

}  // namespace vantage::testing
