// Bullet impacts on flesh, stone and metal.
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

AudioClip SynthImpactFlesh() {
    // A wet, dull thud: low noise, a low knock and a short squelch.
    AudioClip clip = Blank("impact_flesh", 1, 0.35f);
    Noise noise(0xF1E5Bu);
    LowPass low;
    low.SetCutoff(900);
    BandPass squelch;
    squelch.Set(420, 3.0f);
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        const float n = noise.Next();
        // Both filters hear the same noise sample, but the squelch's envelope runs 10 ms later, so
        // it follows the thud.
        clip.samples[size_t(i)] = low.Process(n) * Pluck(t, 0.001f, 0.03f) +
                                  0.8f * squelch.Process(n) * Pluck(t - 0.01f, 0.005f, 0.06f);
    }
    AddThump(clip, 0, 120, 55, 0.06f, 0.9f);
    Normalise(clip, 0.85f);
    // A zero fade-in keeps the attack at full strength from the first frame.
    FadeEdges(clip, 0, 0.03f);
    return clip;
}

AudioClip SynthImpactStone() {
    // A bright crack, a few short stony resonances, then grit falling.
    AudioClip clip = Blank("impact_stone", 1, 0.45f);
    Noise noise(0x570E5u);
    HighPass crack;
    crack.SetCutoff(2500);
    const float modes[] = {1800, 2650, 3900};
    BandPass resonators[3];
    // A Q of 9 makes each band narrow, about 200 Hz wide at 1800 Hz, so the noise comes out as a
    // pitched ring.
    for (int m = 0; m < 3; ++m) resonators[m].Set(modes[m], 9.0f);
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        const float n = noise.Next();
        float ring = 0;
        for (auto& r : resonators) ring += r.Process(n);
        clip.samples[size_t(i)] = crack.Process(n) * Pluck(t, 0.0002f, 0.008f) +
                                  1.6f * ring * Pluck(t, 0.0005f, 0.04f);
    }
    // Grit clicks start between 0.05 and 0.3 s and run for 8 x 0.004 = 0.032 s, so the last ends
    // by about 0.332 s, ahead of the fade that begins at 0.42 s.
    for (int k = 0; k < 9; ++k) {
        const float at = noise.Range(0.05f, 0.3f);
        AddClick(clip, noise, at, noise.Range(2500, 6000), 4.0f, 0.004f, noise.Range(0.1f, 0.35f));
    }
    AddThump(clip, 0, 200, 90, 0.02f, 0.5f);
    // Scaling has to wait until every layer is in, because each one added changes the peak.
    Normalise(clip, 0.85f);
    FadeEdges(clip, 0, 0.03f);
    return clip;
}

AudioClip SynthImpactMetal() {
    // A ping: inharmonic partials ringing down after a hard click.
    AudioClip clip = Blank("impact_metal", 1, 1.0f);
    Noise noise(0x3E7A1u);
    struct Partial { float hz, gain, tau; };
    // The ratios to the lowest partial are about 2.4, 3.9 and 5.5, not whole numbers, which is
    // what sounds like struck metal. Higher partials get shorter decays, so the ping darkens as it
    // fades.
    const Partial partials[] = {{1130, 1.0f, 0.35f}, {2730, 0.6f, 0.22f}, {4410, 0.4f, 0.15f}, {6220, 0.25f, 0.1f}};
    HighPass click;
    click.SetCutoff(3000);
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        float s = click.Process(noise.Next()) * Pluck(t, 0.0002f, 0.003f);
        for (const auto& p : partials) s += p.gain * std::sin(kTwoPi * p.hz * t) * Pluck(t, 0.001f, p.tau);
        clip.samples[size_t(i)] = s;
    }
    Normalise(clip, 0.8f);
    // The lowest partial is still ringing faintly at 1 s, and without the fade its cut would
    // click.
    FadeEdges(clip, 0, 0.05f);
    return clip;
}

}  // namespace vantage
