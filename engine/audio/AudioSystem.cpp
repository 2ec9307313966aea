#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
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
    if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::OnEndOfFrame() {
    const double wanted = double(Time::Current().unscaledDeltaTime) * kAudioSampleRate + frameRemainder_;
    const int frames = int(std::floor(wanted));
    frameRemainder_ = wanted - frames;
    AdvanceFrames(frames);
}

void AudioSystem::AdvanceFrames(int frames) {
    if (frames <= 0) return;
    const bool mixing = device_->WantsSamples();
    if (mixing) mix_.assign(size_t(frames) * 2, 0.0f);
    std::optional<ListenerPose> pose;
    if (AudioListener* l = AudioListener::Current()) pose = l->Pose();
    // Only the running world's sources: a test may keep a second runtime alive beside this one.
    Runtime* runtime = Runtime::Current();
    const World* world = runtime ? &runtime->GetWorld() : nullptr;
    const std::vector<AudioSource*> sources = AudioSource::Active();
    for (AudioSource* s : sources)
        if (!world || &s->gameObject().GetWorld() == world)
            s->Advance(frames, mixing ? mix_.data() : nullptr, pose ? &*pose : nullptr, masterVolume_);
    if (!mixing) return;
    for (float& v : mix_) v = std::clamp(v, -1.0f, 1.0f);
    device_->Submit(mix_.data(), frames);
}

}  // namespace vantage
