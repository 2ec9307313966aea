// The music loop: four bars of a calm C - Am - F - G progression with pad, bass, arpeggio,
// a small melody and soft drums. Notes are rendered whole and their tails wrapped onto the
// start, so the loop has no seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

namespace {

constexpr float kBeat = 60.0f / 96.0f;  // seconds per beat at 96 beats per minute
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 4;
constexpr float kLoopSeconds = kBars * kBar;
constexpr float kTailSeconds = 2.5f;

// One cycle of a timbre's harmonics, read with a 32-bit phase (the top bits index the table):
// the loop has a few hundred seconds of oscillators to render at start.
class Wavetable {
public:
    explicit Wavetable(const std::array<float, 4>& harmonics) {
        for (int i = 0; i < kSize; ++i)
            for (int k = 0; k < 4; ++k)
                table_[size_t(i)] += harmonics[size_t(k)] * std::sin(kTwoPi * float((k + 1) * i) / kSize);
    }
    float operator()(uint32_t phase) const { return table_[phase >> (32 - kBits)]; }
    static uint32_t Increment(float hz) { return uint32_t(double(hz) / kAudioSampleRate * 4294967296.0); }

private:
    static constexpr int kBits = 12;
    static constexpr int kSize = 1 << kBits;
    std::array<float, kSize> table_{};
};

struct Timbre {
    float attack, holdTau, releaseTau;  // envelope, seconds
    std::array<float, 4> harmonics;   // gains of harmonics 1..4
    float brightDecay;                // how fast the tone dulls (0: it stays bright)
    float detune;                     // a second voice this many cents up (0: none)
};

constexpr Timbre kPad{0.35f, 6.0f, 0.5f, {1.0f, 0.3f, 0.12f, 0.05f}, 0.0f, 7.0f};
constexpr Timbre kBass{0.01f, 0.6f, 0.08f, {1.0f, 0.5f, 0.25f, 0.1f}, 0.6f, 0.0f};
constexpr Timbre kPluck{0.004f, 0.3f, 0.15f, {1.0f, 0.45f, 0.2f, 0.1f}, 0.8f, 0.0f};
constexpr Timbre kLead{0.03f, 2.0f, 0.25f, {1.0f, 0.2f, 0.06f, 0.0f}, 0.2f, 3.0f};

class Score {
public:
    Score() : clip_(Blank("music_loop", 2, kLoopSeconds + kTailSeconds)) {}

    /// `length` seconds of hold before the release; pan -1 left .. 1 right.
    void Note(float at, float length, float midi, float gain, float pan, const Timbre& timbre) {
        const Wavetable& wave = WaveOf(timbre);
        const float hz = MidiToHz(midi);
        const int start = int(Frames(at));
        const int frames = std::min(clip_.FrameCount() - start, int(Frames(length + 7 * timbre.releaseTau)));
        const float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
        const uint32_t step = Wavetable::Increment(hz);
        const uint32_t detunedStep = Wavetable::Increment(hz * std::pow(2.0f, timbre.detune / 1200.0f));
        uint32_t phase = 0, detunedPhase = 0x40000000u;  // a quarter cycle apart
        LowPass dull;
        float decay = 1;
        for (int i = 0; i < frames; ++i) {
            const float t = i / float(kAudioSampleRate);
            // Attack, a slow decay while held, then the release.
            float env = t < timbre.attack ? t / timbre.attack : 1.0f;
            if (i % 64 == 0) {
                decay = std::exp(-std::min(t, length) / timbre.holdTau);
                if (t > length) decay *= std::exp(-(t - length) / timbre.releaseTau);
                if (timbre.brightDecay > 0) dull.SetCutoff(hz * (2.0f + 14.0f * std::exp(-t * timbre.brightDecay * 3.0f)));
            }
            env *= decay;
            float s = wave(phase += step);
            if (timbre.detune != 0) s += wave(detunedPhase += detunedStep);
            if (timbre.brightDecay > 0) s = dull.Process(s);
            clip_.samples[size_t(start + i) * 2] += left * env * s;
            clip_.samples[size_t(start + i) * 2 + 1] += right * env * s;
        }
    }

    void Kick(float at, float gain) {
        const int start = int(Frames(at));
        double phase = 0;
        for (int i = 0; i < int(Frames(0.4f)) && start + i < clip_.FrameCount(); ++i) {
            const float t = i / float(kAudioSampleRate);
            phase += (45.0f + 75.0f * std::exp(-t / 0.03f)) / kAudioSampleRate;
            const float s = gain * std::sin(kTwoPi * float(phase)) * Pluck(t, 0.002f, 0.12f);
            clip_.samples[size_t(start + i) * 2] += s;
            clip_.samples[size_t(start + i) * 2 + 1] += s;
        }
    }

    void Hat(float at, float gain, float pan) {
        HighPass hp;
        hp.SetCutoff(7000);
        const int start = int(Frames(at));
        for (int i = 0; i < int(Frames(0.15f)) && start + i < clip_.FrameCount(); ++i) {
            const float t = i / float(kAudioSampleRate);
            const float s = gain * hp.Process(noise_.Next()) * Pluck(t, 0.001f, 0.02f);
            clip_.samples[size_t(start + i) * 2] += s * std::min(1.0f, 1.0f - pan);
            clip_.samples[size_t(start + i) * 2 + 1] += s * std::min(1.0f, 1.0f + pan);
        }
    }

    AudioClip Finish() {
        WrapTail(clip_, int(Frames(kLoopSeconds)));
        Normalise(clip_, 0.7f);
        return std::move(clip_);
    }

private:
    const Wavetable& WaveOf(const Timbre& timbre) {
        for (auto& [key, table] : waves_)
            if (key == &timbre) return table;
        return waves_.emplace_back(&timbre, Wavetable(timbre.harmonics)).second;
    }

    AudioClip clip_;
    std::vector<std::pair<const Timbre*, Wavetable>> waves_;
    Noise noise_{0x3051Cu};
};

}  // namespace

AudioClip SynthMusicLoop() {
    struct Chord { float bass; std::array<float, 3> pad; std::array<float, 4> arp; };
    const Chord chords[kBars] = {
        {36, {48, 52, 55}, {60, 64, 67, 72}},  // C
        {45, {45, 48, 52}, {57, 60, 64, 69}},  // Am
        {41, {41, 45, 48}, {53, 57, 60, 65}},  // F
        {43, {43, 47, 50}, {55, 59, 62, 67}},  // G
    };
    struct MelodyNote { float beat, beats, midi; };
    const MelodyNote melody[] = {
        {0, 2, 76}, {2, 1, 79}, {3, 1, 76},     {4, 2, 72}, {6, 1, 76}, {7, 1, 74},
        {8, 2, 72}, {10, 1, 69}, {11, 1, 72},   {12, 2, 74}, {14, 2, 71},
    };
    const int arpPattern[8] = {0, 1, 2, 1, 0, 1, 2, 3};

    Score score;
    for (int bar = 0; bar < kBars; ++bar) {
        const float t0 = bar * kBar;
        const Chord& c = chords[bar];
        for (int n = 0; n < 3; ++n) score.Note(t0, kBar, c.pad[size_t(n)], 0.11f, float(n - 1) * 0.4f, kPad);
        score.Note(t0, kBeat * 1.5f, c.bass, 0.35f, 0, kBass);
        score.Note(t0 + 2 * kBeat, kBeat, c.bass, 0.3f, 0, kBass);
        score.Note(t0 + 3.5f * kBeat, kBeat * 0.5f, c.bass + 12, 0.2f, 0, kBass);
        for (int e = 0; e < 8; ++e)
            score.Note(t0 + e * kBeat * 0.5f, kBeat * 0.3f, c.arp[size_t(arpPattern[e])], 0.12f,
                       e % 2 ? 0.35f : -0.35f, kPluck);
        score.Kick(t0, 0.35f);
        score.Kick(t0 + 2 * kBeat, 0.3f);
        for (int e = 1; e < 8; e += 2) score.Hat(t0 + e * kBeat * 0.5f, 0.06f, 0.3f);
    }
    for (const auto& m : melody) score.Note(m.beat * kBeat, m.beats * kBeat * 0.9f, m.midi, 0.16f, 0.1f, kLead);
    return score.Finish();
}

}  // namespace vantage
