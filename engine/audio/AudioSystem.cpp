/*
 * Turns each frame's real time into whole sample frames and advances the active sources by them;
 * mixing, limiting and submitting happen only when the device wants samples. A device opened on
 * another thread replaces the present one at the end of a frame, before that frame's sound is
 * produced. The newest system is the current one and, if still current when destroyed, hands back
 * to the one before it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace vantage {

namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<SilentAudioDevice>()), previous_(current) {
    ClipLibrary::Get();
    current = this;
}

AudioSystem::~AudioSystem() {
    if (opening_.valid()) opening_.wait();
    if (current == this) current = previous_;
}

void AudioSystem::OpenDeviceInBackground() {
    opening_ = std::async(std::launch::async, [] {
        std::string error;
        std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice(error);
        return std::make_pair(std::move(device), error);
    });
}

void AudioSystem::TakeOpenedDevice() {
    // A zero wait only polls, so the frame is not held up. Once get() has run the future is no
    // longer valid, and later frames return here.
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto [device, error] = opening_.get();
    if (device)
        device_ = std::move(device);
    else
        Log::Warningf("audio: {}; the game plays silently", error);
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::SetGameEffectsVolume(float volume) { gameEffects_ = std::clamp(volume, 0.0f, 1.0f); }

float AudioSystem::LevelOf(AudioGroup group) const {
    return masterVolume_ * (group == AudioGroup::Effects ? gameEffects_ : 1.0f);
}

void AudioSystem::OnEndOfFrame() {
    TakeOpenedDevice();
    const double wanted = double(Time::Current().unscaledDeltaTime) * kAudioSampleRate + frameRemainder_;
    const int frames = int(std::floor(wanted));
    // The fraction is carried over so that sound does not drift behind real time. Frames of 1/64 s
    // are due 689.0625 sample frames each: fifteen play 689 and the sixteenth 690.
    frameRemainder_ = wanted - frames;
    AdvanceFrames(frames);
}

void AudioSystem::AdvanceFrames(int frames) {
    if (frames <= 0) return;
    const bool mixing = device_->WantsSamples();
    // Cleared each time because the voices add into the buffer; two floats per stereo frame.
    if (mixing) mix_.assign(size_t(frames) * 2, 0.0f);
    std::optional<ListenerPose> pose;
    if (AudioListener* l = AudioListener::Current()) pose = l->Pose();
    // Only the running world's sources: a test may keep a second runtime alive beside this one.
    Runtime* runtime = Runtime::Current();
    const World* world = runtime ? &runtime->GetWorld() : nullptr;
    // A source that ends leaves the active list: walk a copy.
    sources_.assign(AudioSource::Active().begin(), AudioSource::Active().end());
    for (AudioSource* s : sources_)
        if (!world || &s->gameObject().GetWorld() == world)
            s->Advance(frames, mixing ? mix_.data() : nullptr, pose ? &*pose : nullptr, LevelOf(s->group));
    if (!mixing) return;
    limiter_.Process(mix_.data(), frames);
    device_->Submit(mix_.data(), frames);
}

}  // namespace vantage
