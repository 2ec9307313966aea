#pragma once
// Where the mixed sound goes. The audio system keeps the play state itself and hands each
// frame's mix (stereo float at kAudioSampleRate) to a device, so every device sees the same
// state: a real SDL2 output, or a silent one for --headless and for machines without sound.
#include <memory>
#include <string>

namespace vantage {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// False for a device that throws the sound away; the system then skips mixing.
    virtual bool WantsSamples() const = 0;
    /// `frames` stereo frames, interleaved, in -1..1.
    virtual void Submit(const float* stereo, int frames) = 0;
    virtual std::string Name() const = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    bool WantsSamples() const override { return false; }
    void Submit(const float*, int) override {}
    std::string Name() const override { return "silent"; }
};

/// The SDL2 output, fed from the main thread with SDL_QueueAudio. nullptr and `error` when no
/// sound device opens.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string& error);

/// The device for this run: silent when `headless`; otherwise SDL2, falling back to silent
/// with a warning when no sound device opens.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace vantage
