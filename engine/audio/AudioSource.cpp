/*
 * Keeps the play state of sound sources and the shared lists of active sources and listeners. A
 * source holds at most one main voice for its clip, plus separate one-shot voices. Starting a
 * sound makes a voice; Advance moves the voices on, mixes them when given a buffer and drops those
 * that have ended. Components join their list when enabled and leave it when disabled or
 * destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vantage {

namespace {

std::vector<AudioSource*>& ActiveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

std::vector<AudioListener*>& ActiveListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

template <typename T>
void Forget(std::vector<T*>& list, T* item) {
    // Removing an item that is not in the list does nothing, so OnDisable and the destructor can
    // both call this.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

Voice MakeVoice(ClipPtr clip, bool loop, float delaySeconds, float volumeScale) {
    Voice v;
    v.clip = std::move(clip);
    v.loop = loop;
    // Half a second becomes 22050 frames; a negative delay counts as none.
    v.delayFrames = int64_t(std::llround(std::max(0.0f, delaySeconds) * double(kAudioSampleRate)));
    v.volumeScale = std::max(0.0f, volumeScale);
    return v;
}

}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warningf("audio: {} on the inactive audio source of \"{}\" is ignored", what, gameObject().Path());
    return false;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("Play")) return;
    ClipPtr c = clip.Get();
    paused_ = false;
    if (!c) {
        // Playing with no clip still ends the main voice, while the one-shots go on.
        main_.reset();
        return;
    }
    main_ = MakeVoice(std::move(c), loop, seconds, 1);
}

void AudioSource::PlayOneShot(const ClipRef& clipToPlay, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    // The pause is left as it is, so a one-shot added to a paused source waits until UnPause or
    // Play.
    if (ClipPtr c = clipToPlay.Get()) oneShots_.push_back(MakeVoice(std::move(c), false, 0, volumeScale));
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // Pausing an idle source is ignored; otherwise a later one-shot would be held back by a pause
    // that had nothing to stop.
    if (main_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsPlaying() const { return !paused_ && (main_.has_value() || !oneShots_.empty()); }

float AudioSource::PlaybackTime() const {
    if (!main_ || main_->delayFrames > 0) return 0;
    return float(double(main_->position) / kAudioSampleRate);
}

void AudioSource::OnEnable() {
    ActiveSources().push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // The voices are dropped, not suspended: enabling the source again starts the clip afresh, and
    // only with playOnAwake.
    Stop();
    Forget(ActiveSources(), this);
}

AudioSource::~AudioSource() { Forget(ActiveSources(), this); }

const std::vector<AudioSource*>& AudioSource::Active() { return ActiveSources(); }

StereoGain AudioSource::GainFor(const ListenerPose* listener, float groupLevel) const {
    // Mute zeroes the gain but does not stop Advance, so a sound unmuted later is heard from where
    // it has got to by then.
    const float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * groupLevel;
    if (!listener) return BlendGain(level, 0, 1, 0);
    const Vec3 position = transform().Position();
    const float attenuation = DistanceAttenuation(glm::length(position - listener->position), minDistance, maxDistance);
    return BlendGain(level, spatialBlend, attenuation, PanOf(*listener, position));
}

void AudioSource::Advance(int frames, float* mix, const ListenerPose* listener, float groupLevel) {
    if (paused_ || frames <= 0) return;
    const StereoGain gain = mix ? GainFor(listener, groupLevel) : StereoGain{};
    if (main_) {
        main_->loop = loop;  // like the volume, looping may change while the clip plays
        if (!main_->Advance(frames, mix, gain)) main_.reset();
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !v.Advance(frames, mix, gain); });
}

void AudioListener::OnEnable() { ActiveListeners().push_back(this); }
void AudioListener::OnDisable() { Forget(ActiveListeners(), this); }
AudioListener::~AudioListener() { Forget(ActiveListeners(), this); }

ListenerPose AudioListener::Pose() const { return {transform().Position(), transform().Right()}; }

AudioListener* AudioListener::Current() {
    const auto& all = ActiveListeners();
    // The listener enabled earliest wins; when it leaves the list, the next in order takes over.
    return all.empty() ? nullptr : all.front();
}

}  // namespace vantage
