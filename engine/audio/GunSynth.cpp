// Shots and the bullet's flight.
#include <algorithm>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

namespace {

// A shot is a supersonic crack, a muzzle blast whose brightness falls quickly, a low body
// thump, and a long dull tail with a couple of reflections off the street's walls.
struct ShotRecipe {
    const char* name;
    float seconds;
    uint32_t seed;
    float crackTau;
    float blastTau, blastBright, blastDull;  // cutoff falls from bright to dull Hz
    float thumpFrom, thumpTo, thumpTau;
    float tailTau, tailGain;
    float echoDelays[2];
    float echoGains[2];
};

AudioClip SynthShot(const ShotRecipe& r) {
    AudioClip clip = Blank(r.name, 1, r.seconds);
    Noise noise(r.seed);
    HighPass crackFilter;
    crackFilter.SetCutoff(1800);
    LowPass blastFilter, tailFilter;
    tailFilter.SetCutoff(700);
    const int frames = clip.FrameCount();
    std::vector<float> blast(size_t(frames), 0.0f);
    for (int i = 0; i < frames; ++i) {
        const float t = i / float(kAudioSampleRate);
        const float n = noise.Next();
        blastFilter.SetCutoff(r.blastDull + (r.blastBright - r.blastDull) * Decay(t, r.blastTau * 0.6f));
        blast[size_t(i)] = blastFilter.Process(n) * Pluck(t, 0.0008f, r.blastTau);
        const float crack = crackFilter.Process(n) * Pluck(t, 0.0002f, r.crackTau);
        const float tail = tailFilter.Process(noise.Next()) * Pluck(t, 0.01f, r.tailTau) * r.tailGain;
        clip.samples[size_t(i)] = 0.9f * crack + blast[size_t(i)] + tail;
    }
    for (int e = 0; e < 2; ++e) {
        const int delay = int(Frames(r.echoDelays[e]));
        for (int i = delay; i < frames; ++i) clip.samples[size_t(i)] += r.echoGains[e] * blast[size_t(i - delay)];
    }
    AddThump(clip, 0, r.thumpFrom, r.thumpTo, r.thumpTau, 1.2f);
    // A little drive makes the blast dense instead of spiky.
    for (float& s : clip.samples) s = std::tanh(1.8f * s);
    Normalise(clip, 0.95f);
    FadeEdges(clip, 0, 0.05f);
    return clip;
}

}  // namespace

AudioClip SynthRifleShot() {
    return SynthShot({"rifle_shot", 1.4f, 0xA11CE5u, 0.004f, 0.07f, 5000, 350, 110, 42, 0.10f,
                      0.45f, 0.35f, {0.11f, 0.26f}, {0.35f, 0.18f}});
}

AudioClip SynthPistolShot() {
    return SynthShot({"pistol_shot", 0.6f, 0xB0B5EEDu, 0.003f, 0.035f, 7000, 600, 170, 70, 0.045f,
                      0.16f, 0.25f, {0.07f, 0.15f}, {0.25f, 0.1f}});
}

AudioClip SynthBulletFlight() {
    // A band of noise that swells and falls in pitch as the bullet passes, with a faint whistle.
    AudioClip clip = Blank("bullet_flight", 1, 1.2f);
    Noise noise(0xF11647u);
    BandPass band, air;
    air.Set(5000, 0.8f);
    const int frames = clip.FrameCount();
    float whistlePhase = 0;
    for (int i = 0; i < frames; ++i) {
        const float u = float(i) / float(frames);
        const float t = i / float(kAudioSampleRate);
        const float passing = 1.0f / (1.0f + std::exp((u - 0.45f) * 14.0f));  // 1 before, 0 after
        band.Set(500 + 2300 * passing, 2.2f);
        const float swell = std::pow(std::sin(kPi * std::min(1.0f, u * 1.05f)), 2.0f);
        const float n = noise.Next();
        whistlePhase += kTwoPi * (600 + 350 * passing) / kAudioSampleRate;
        clip.samples[size_t(i)] =
            swell * (band.Process(n) + 0.25f * air.Process(n) + 0.05f * std::sin(whistlePhase)) *
            (0.6f + 0.4f * Decay(t, 0.8f));
    }
    Normalise(clip, 0.8f);
    FadeEdges(clip, 0.01f, 0.05f);
    return clip;
}

}  // namespace vantage
