// The zombie's scream: a rough, growling voice that rises and falls.
#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

AudioClip SynthZombieScream() {
    constexpr float kSeconds = 1.8f;
    AudioClip clip = Blank("zombie_scream", 1, kSeconds);
    Noise noise(0x2033B1Eu);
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
        const float rise = 1.0f - std::exp(-t / 0.12f);
        const float fall = std::exp(-std::max(0.0f, t - 0.5f) / 0.9f);
        const float roughness = jitter.Process(noise.Next()) * 6.0f;  // slow pitch wander
        const float hz = (170 + 300 * rise * fall) * (1.0f + 0.04f * std::sin(kTwoPi * 7 * t) + 0.06f * roughness);
        phase += kTwoPi * hz / kAudioSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        // Band-limited sawtooth: harmonics up to about 5 kHz.
        float source = 0;
        const int harmonics = std::max(1, int(5000 / hz));
        for (int k = 1; k <= harmonics; ++k) source += std::sin(k * phase) / float(k);
        float voice = 0;
        for (int f = 0; f < 3; ++f) voice += formants[f].gain * filters[f].Process(source);
        const float envelope = std::min(1.0f, t / 0.08f) * std::min(1.0f, (kSeconds - t) / 0.5f);
        const float breath = rasp.Process(noise.Next()) * 0.5f;
        clip.samples[size_t(i)] = envelope * std::tanh(2.5f * (voice + breath * (0.5f + 0.5f * rise)));
    }
    Normalise(clip, 0.9f);
    FadeEdges(clip, 0.005f, 0.05f);
    return clip;
}

}  // namespace vantage
