#pragma once
// Small building blocks for synthesising clips. Noise has its own fixed seeds so the game's
// sounds come out identical on every run, whatever the game's random generator does.
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace vantage::synth {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

/// White noise in -1..1 from a seed (xorshift32).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1u << 23) * 2.0f - 1.0f;
    }
    /// Uniform in lo..hi.
    float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

private:
    uint32_t state_;
};

/// One-pole low-pass; the cutoff may change every sample.
class LowPass {
public:
    void SetCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * hz / kAudioSampleRate); }
    float Process(float x) { return z_ += a_ * (x - z_); }

private:
    float a_ = 1, z_ = 0;
};

/// One-pole high-pass (input minus its low-passed self).
class HighPass {
public:
    void SetCutoff(float hz) { low_.SetCutoff(hz); }
    float Process(float x) { return x - low_.Process(x); }

private:
    LowPass low_;
};

/// Resonant band-pass (biquad, constant peak gain of 1).
class BandPass {
public:
    void Set(float centreHz, float q);
    float Process(float x);

private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline float Decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
/// Linear rise over `attack` seconds, then exponential decay with time constant `tau`.
inline float Pluck(float t, float attack, float tau) {
    if (t < 0) return 0.0f;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }
inline float Frames(float seconds) { return seconds * kAudioSampleRate; }

/// An empty (silent) clip of the given length.
AudioClip Blank(const char* name, int channels, float seconds);
/// Scales the clip so its loudest sample is `peak`.
void Normalise(AudioClip& clip, float peak);
/// Fades the first and last few milliseconds so a one-shot starts and ends without a click.
void FadeEdges(AudioClip& clip, float fadeInSeconds, float fadeOutSeconds);
/// For event-based loops rendered past their end: adds everything after `loopFrames` back onto
/// the start and cuts the clip to `loopFrames`, so notes that ring over the seam continue.
void WrapTail(AudioClip& clip, int loopFrames);
/// For continuous loops rendered `fadeFrames` past their end: cross-fades that overhang into
/// the start and cuts the clip to its loop length.
void CrossfadeLoop(AudioClip& clip, int fadeFrames);

/// Adds a short filtered-noise click (mechanical ticks, clacks) to a mono clip.
void AddClick(AudioClip& clip, Noise& noise, float atSeconds, float centreHz, float q, float tau,
              float gain);
/// Adds a sliding noise band from `fromHz` to `toHz` (a slide, a rattle) to a mono clip.
void AddSlide(AudioClip& clip, Noise& noise, float atSeconds, float seconds, float fromHz,
              float toHz, float gain);
/// Adds a low sine thump that drops in pitch (the body of a knock or a kick) to a mono clip.
void AddThump(AudioClip& clip, float atSeconds, float fromHz, float toHz, float tau, float gain);

}  // namespace vantage::synth
