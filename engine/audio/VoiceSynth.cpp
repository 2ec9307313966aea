// The zombies' voices: a rough, growling throat whose pitch follows a contour. The scream rises
// and falls, the attack is a short snarl, the death a groan that sinks and gurgles out.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

namespace {

struct Voice {
    const char* name;
    float seconds;
    uint32_t seed;
    /// Pitch in hertz at t seconds.
    std::function<float(float t)> pitch;
    float attack;   // seconds to full loudness
    float release;  // seconds of fade at the end
    float rasp;     // breath noise mixed in, 0..1
};

AudioClip Growl(const Voice& v) {
    AudioClip clip = Blank(v.name, 1, v.seconds);
    Noise noise(v.seed);
    LowPass jitter;
    jitter.SetCutoff(25);
    // Vocal formants of an open, strained "aah".
    struct Formant { float hz, q, gain; };
    const Formant formants[] = {{750, 5, 1.0f}, {1250, 6, 0.7f}, {2600, 8, 0.35f}};
    BandPass filters[3], rasp;
    for (int f = 0; f < 3; ++f) filters[f].Set(formants[f].hz, formants[f].q);
    rasp.Set(1500, 1.5f);
    float phase = 0;
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        const float roughness = jitter.Process(noise.Next()) * 6.0f;  // slow pitch wander
        const float hz = v.pitch(t) * (1.0f + 0.04f * std::sin(kTwoPi * 7 * t) + 0.06f * roughness);
        phase += kTwoPi * hz / kAudioSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        // Band-limited sawtooth: harmonics up to about 5 kHz.
        float source = 0;
        const int harmonics = std::max(1, int(5000 / hz));
        for (int k = 1; k <= harmonics; ++k) source += std::sin(k * phase) / float(k);
        float voice = 0;
        for (int f = 0; f < 3; ++f) voice += formants[f].gain * filters[f].Process(source);
        const float envelope = std::min(1.0f, t / v.attack) * std::min(1.0f, (v.seconds - t) / v.release);
        const float breath = rasp.Process(noise.Next()) * v.rasp;
        clip.samples[size_t(i)] = envelope * std::tanh(2.5f * (voice + breath));
    }
    Normalise(clip, 0.9f);
    FadeEdges(clip, 0.005f, 0.05f);
    return clip;
}

}  // namespace

AudioClip SynthZombieScream() {
    return Growl({"zombie_scream", 1.8f, 0x2033B1Eu,
                  [](float t) {
                      const float rise = 1.0f - std::exp(-t / 0.12f);
                      const float fall = std::exp(-std::max(0.0f, t - 0.5f) / 0.9f);
                      return 170 + 300 * rise * fall;
                  },
                  0.08f, 0.5f, 0.5f});
}

AudioClip SynthZombieAttack() {
    return Growl({"zombie_attack", 0.45f, 0x5A7C011u,
                  [](float t) { return 230 + 160 * std::exp(-t / 0.08f); }, 0.02f, 0.15f, 0.8f});
}

AudioClip SynthZombieDeath() {
    return Growl({"zombie_death", 1.3f, 0xDEAD6u,
                  [](float t) { return 90 + 140 * std::exp(-t / 0.35f) + 12 * std::sin(kTwoPi * 11 * t); }, 0.03f,
                  0.6f, 0.35f});
}

}  // namespace vantage
