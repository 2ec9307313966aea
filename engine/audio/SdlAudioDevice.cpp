#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace vantage {

namespace {

// The queue is kept between these two depths: enough ahead that a slow frame does not starve
// the device, little enough that a shot is heard when it is fired.
constexpr int kTargetLatencyFrames = 2048;  // about 46 ms
constexpr int kMaxLatencyFrames = 8192;     // about 186 ms: beyond this the queue is reset
constexpr int kBytesPerFrame = 2 * int(sizeof(float));

class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(SDL_AudioDeviceID id, std::string driver) : id_(id), driver_(std::move(driver)) {
        SDL_PauseAudioDevice(id_, 0);
    }
    ~SdlAudioDevice() override {
        SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool WantsSamples() const override { return true; }

    void Submit(const float* stereo, int frames) override {
        const int queued = int(SDL_GetQueuedAudioSize(id_)) / kBytesPerFrame;
        if (queued > kMaxLatencyFrames) {
            SDL_ClearQueuedAudio(id_);
            Pad(kTargetLatencyFrames);
        } else if (queued < kTargetLatencyFrames / 2) {
            // Starved (start, or a long frame): refill with silence rather than crackle.
            Pad(kTargetLatencyFrames - queued);
        }
        if (frames > 0) SDL_QueueAudio(id_, stereo, Uint32(frames * kBytesPerFrame));
    }

    std::string Name() const override { return "SDL2 (" + driver_ + ")"; }

private:
    void Pad(int frames) {
        silence_.assign(size_t(frames) * 2, 0.0f);
        SDL_QueueAudio(id_, silence_.data(), Uint32(frames * kBytesPerFrame));
    }
    SDL_AudioDeviceID id_;
    std::string driver_;
    std::vector<float> silence_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the sound system did not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = std::string("no sound device opened: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::make_unique<SdlAudioDevice>(id, driver ? driver : "unknown");
}

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    std::string error;
    if (auto device = OpenSdlAudioDevice(error)) return device;
    Log::Warningf("audio: {}; the game plays silently", error);
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace vantage
