#pragma once
// Plays the active audio sources. At the end of each frame every voice advances by that frame's
// real time (the runtime's unscaled clock, in whole sample frames) and the mix goes to the
// device. The play state is kept here, not in the device, so a silent device and a real one
// agree on it exactly, and headless runs with fixed frame times are deterministic.
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/System.h"

namespace vantage {

class AudioSystem : public System {
public:
    /// A null device plays silently. Synthesises the built-in clips if that has not happened.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSystem() override;

    int Order() const override { return 800; }
    void OnEndOfFrame() override;

    /// Applied to every source, 0..1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    /// The game's own sound-effect volume, 0..1: governs the effects group on top of the
    /// master volume (the widgets' sounds take it as their own volume instead; the music's
    /// sources carry the game's music volume themselves).
    void SetGameEffectsVolume(float volume);
    float GameEffectsVolume() const { return gameEffects_; }
    /// What a source of `group` is multiplied by: master (× the game's effect volume for
    /// effects).
    float LevelOf(AudioGroup group) const;
    const AudioDevice& Device() const { return *device_; }
    /// Opens the sound card's device off the main thread (finding one can take a good part of a
    /// second, which the first frame should not wait for); until it is open the system plays
    /// silently, keeping every voice's play state.
    void OpenDeviceInBackground();

    /// The system of the running game, or nullptr.
    static AudioSystem* Current();

    /// Advances every active source by `frames` sample frames (what OnEndOfFrame does with the
    /// frame's real time).
    void AdvanceFrames(int frames);

private:
    /// Takes the device opened in the background once it is there.
    void TakeOpenedDevice();

    std::unique_ptr<AudioDevice> device_;
    std::future<std::pair<std::unique_ptr<AudioDevice>, std::string>> opening_;
    std::vector<float> mix_;
    Limiter limiter_;  // the mix never clips, however many loud sounds meet
    std::vector<AudioSource*> sources_;  // the frame's copy of the active list, kept
    double frameRemainder_ = 0;  // sample frames of real time not yet played
    float masterVolume_ = 1;
    float gameEffects_ = 1;
    AudioSystem* previous_;
};

}  // namespace vantage
