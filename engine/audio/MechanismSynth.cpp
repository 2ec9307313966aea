// Clicks and clacks: the widget click, the dry trigger of an empty gun, and a reload.
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthTools.h"

namespace vantage {

using namespace synth;

AudioClip SynthButtonClick() {
    AudioClip clip = Blank("button_click", 1, 0.06f);
    Noise noise(0xC11Cu);
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const float t = i / float(kAudioSampleRate);
        // The 900 Hz tone decays more slowly than the one an octave above, so the click ends lower
        // than it starts.
        clip.samples[size_t(i)] = std::sin(kTwoPi * 1800 * t) * Pluck(t, 0.0005f, 0.008f) +
                                  0.5f * std::sin(kTwoPi * 900 * t) * Pluck(t, 0.001f, 0.015f);
    }
    AddClick(clip, noise, 0, 4000, 2.0f, 0.0015f, 0.6f);
    Normalise(clip, 0.6f);
    FadeEdges(clip, 0, 0.01f);
    return clip;
}

AudioClip SynthEmptyClick() {
    AudioClip clip = Blank("empty_click", 1, 0.12f);
    Noise noise(0xE3970u);
    // This click lasts 8 x 0.004 = 0.032 s, so it is over before the second starts at 0.035 s.
    // Both draw on one noise stream, so the second is not a copy of the first.
    AddClick(clip, noise, 0.0f, 3500, 4.0f, 0.004f, 1.0f);
    AddClick(clip, noise, 0.035f, 2200, 5.0f, 0.006f, 0.7f);
    Normalise(clip, 0.7f);
    FadeEdges(clip, 0, 0.01f);
    return clip;
}

AudioClip SynthReload() {
    // Magazine out, magazine in, bolt back, bolt forward.
    AudioClip clip = Blank("reload", 1, 1.0f);
    Noise noise(0x4E10ADu);
    AddClick(clip, noise, 0.00f, 3000, 5.0f, 0.005f, 0.8f);
    AddSlide(clip, noise, 0.08f, 0.14f, 900, 1600, 0.35f);
    // The click and the thump below form one knock, so their start times must change together; the
    // same holds for the pair at 0.85 s.
    AddClick(clip, noise, 0.45f, 1500, 2.0f, 0.012f, 1.0f);
    AddThump(clip, 0.45f, 260, 140, 0.02f, 0.6f);
    AddSlide(clip, noise, 0.68f, 0.09f, 800, 2500, 0.5f);
    AddClick(clip, noise, 0.85f, 2500, 4.0f, 0.006f, 1.0f);
    // Ends at 0.85 + 8 x 0.015 = 0.97 s, just before the closing fade starts at 0.98 s.
    AddThump(clip, 0.85f, 220, 120, 0.015f, 0.5f);
    Normalise(clip, 0.8f);
    FadeEdges(clip, 0, 0.02f);
    return clip;
}

}  // namespace vantage
