/*
 * Shared building blocks for the synthesised clips. A recipe starts from Blank, adds layers into
 * the samples, then scales the sum with Normalise and shapes its ends; clips that loop use
 * WrapTail or CrossfadeLoop instead of edge fades. The three Add functions mix on top of what is
 * there and index samples by frame, so they need a mono clip and a start time that is not
 * negative.
 */
#include "engine/audio/SynthTools.h"

#include <algorithm>

namespace vantage::synth {

void BandPass::Set(float centreHz, float q) {
    // The cap keeps the centre below half the sample rate, where the filter would break down.
    const float w = kTwoPi * std::min(centreHz, 0.45f * kAudioSampleRate) / kAudioSampleRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    // Dividing by a0 here saves doing it per sample. The x1_ coefficient of this band-pass is
    // zero, so Process has no such term. Set leaves the history alone, which lets callers move the
    // band while sound runs through it.
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0f * std::cos(w) / a0;
    a2_ = (1.0f - alpha) / a0;
}

float BandPass::Process(float x) {
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be shifted first, or x1_ would be overwritten before it is saved.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

AudioClip Blank(const char* name, int channels, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.channels = channels;
    clip.samples.assign(size_t(Frames(seconds)) * size_t(channels), 0.0f);
    return clip;
}

void Normalise(AudioClip& clip, float peak) {
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    // A silent clip stays as it is, avoiding a division by zero.
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (float& s : clip.samples) s *= k;
}

void FadeEdges(AudioClip& clip, float fadeInSeconds, float fadeOutSeconds) {
    const int frames = clip.FrameCount();
    const int in = std::min(frames, int(Frames(fadeInSeconds)));
    const int out = std::min(frames, int(Frames(fadeOutSeconds)));
    for (int i = 0; i < frames; ++i) {
        float g = 1;
        if (i < in) g = float(i) / float(in);
        // With out = 4 the last four frames get 3/4, 2/4, 1/4 and 0. The min lets overlapping
        // fades take the lower gain, and a zero-length fade never reaches its division.
        if (i >= frames - out) g = std::min(g, float(frames - 1 - i) / float(out));
        for (int c = 0; c < clip.channels; ++c) clip.samples[size_t(i) * clip.channels + c] *= g;
    }
}

void WrapTail(AudioClip& clip, int loopFrames) {
    const size_t loop = size_t(loopFrames) * size_t(clip.channels);
    // The modulo folds a tail longer than the loop round again: with loop = 4, sample 9 lands on
    // 1. loopFrames must be above zero.
    for (size_t i = loop; i < clip.samples.size(); ++i) clip.samples[(i - loop) % loop] += clip.samples[i];
    clip.samples.resize(loop);
    clip.samples.shrink_to_fit();  // the tail's room is kept for as long as the clip otherwise
}

void CrossfadeLoop(AudioClip& clip, int fadeFrames) {
    const int loopFrames = clip.FrameCount() - fadeFrames;
    const int ch = clip.channels;
    for (int i = 0; i < fadeFrames; ++i) {
        const float t = float(i) / float(fadeFrames);
        for (int c = 0; c < ch; ++c) {
            float& head = clip.samples[size_t(i) * ch + c];
            const float tail = clip.samples[size_t(loopFrames + i) * ch + c];
            // Frame 0 becomes purely the first overhang frame, the one rendered right after the
            // loop's last, so the jump back continues the sound.
            head = head * t + tail * (1.0f - t);
        }
    }
    clip.samples.resize(size_t(loopFrames) * size_t(ch));
}

void AddClick(AudioClip& clip, Noise& noise, float atSeconds, float centreHz, float q, float tau,
              float gain) {
    BandPass band;
    band.Set(centreHz, q);
    const int start = int(Frames(atSeconds));
    // Eight time constants bring an exponential decay down to about 0.03%. A start past the end
    // gives a negative length and adds nothing.
    const int length = std::min(clip.FrameCount() - start, int(Frames(tau * 8.0f)));
    for (int i = 0; i < length; ++i) {
        const float t = i / float(kAudioSampleRate);
        clip.samples[size_t(start + i)] += gain * band.Process(noise.Next()) * Pluck(t, 0.0005f, tau);
    }
}

void AddSlide(AudioClip& clip, Noise& noise, float atSeconds, float seconds, float fromHz,
              float toHz, float gain) {
    BandPass band;
    const int start = int(Frames(atSeconds));
    const int length = std::min(clip.FrameCount() - start, int(Frames(seconds)));
    for (int i = 0; i < length; ++i) {
        const float u = float(i) / float(length);
        // Retuned every frame, so the pitch glides without steps.
        band.Set(fromHz + (toHz - fromHz) * u, 3.0f);
        const float envelope = std::sin(kPi * u);  // swells in and out
        clip.samples[size_t(start + i)] += gain * envelope * band.Process(noise.Next());
    }
}

void AddThump(AudioClip& clip, float atSeconds, float fromHz, float toHz, float tau, float gain) {
    const int start = int(Frames(atSeconds));
    const int length = std::min(clip.FrameCount() - start, int(Frames(tau * 8.0f)));
    float phase = 0;
    for (int i = 0; i < length; ++i) {
        const float t = i / float(kAudioSampleRate);
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / (tau * 0.5f));
        // Phase is summed because the pitch moves: a 260 to 140 Hz thump with tau 0.02 is at about
        // 184 Hz after 10 ms.
        phase += kTwoPi * hz / kAudioSampleRate;
        clip.samples[size_t(start + i)] += gain * std::sin(phase) * Pluck(t, 0.002f, tau);
    }
}

}  // namespace vantage::synth
