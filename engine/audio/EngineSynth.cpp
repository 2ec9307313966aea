// The car engine: an idling four-stroke hum, written to loop without a seam.
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

AudioClip SynthCarEngine() {
    // Whole numbers of cycles per loop keep the tonal part periodic; the combustion noise is not,
    // so the loop is rendered a little long and its overhang cross-faded into the start.
    constexpr float kLoopSeconds = 1.0f;
    constexpr float kFadeSeconds = 0.12f;
    constexpr float kFiringHz = 48.0f;
    AudioClip clip = Blank("car_engine", 1, kLoopSeconds + kFadeSeconds);
    Noise noise(0xCA12u);
    LowPass rumble, tone;
    rumble.SetCutoff(500);
    tone.SetCutoff(1800);
    const float harmonicGain[] = {1.0f, 0.9f, 0.35f, 0.6f, 0.2f, 0.3f, 0.1f, 0.15f};
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        const float cycle = kFiringHz * t;
        float hum = 0;
        for (int k = 0; k < 8; ++k) hum += harmonicGain[k] / float(k + 1) * std::sin(kTwoPi * (k + 1) * cycle + k);
        const float pulse = std::pow(0.5f + 0.5f * std::cos(kTwoPi * cycle), 4.0f);
        const float wobble = 1.0f + 0.08f * std::sin(kTwoPi * 2.0f * t);
        clip.samples[size_t(i)] = wobble * (tone.Process(hum) + 0.6f * pulse * rumble.Process(noise.Next()));
    }
    CrossfadeLoop(clip, int(Frames(kFadeSeconds)));
    Normalise(clip, 0.7f);
    return clip;
}

}  // namespace vantage
