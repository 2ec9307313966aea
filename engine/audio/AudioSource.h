#pragma once
// A sound emitter on a scene object. Its play state advances in whole sample frames on the
// runtime's real (unscaled) clock, the same with a sound device and without one, and pausing the
// game's time scale does not stop it.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMath.h"
#include "engine/audio/ClipRef.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace vantage {

/// What a sound is, for the volume levels the player sets (AudioSystem::LevelOf): the game's
/// sound effects (shots, impacts, voices, cars), music, and the widgets' own sounds.
enum class AudioGroup { Effects, Music, Interface };

class AudioSource : public Component {
public:
    ClipRef clip;             // what Play() plays
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;         // 0..1
    bool loop = false;
    bool playOnAwake = true;  // plays the clip each time the source becomes active
    float spatialBlend = 0;   // 0 flat (music, widgets) .. 1 positional, heard from the listener
    float minDistance = 1;    // world units at full loudness
    float maxDistance = 500;  // world units beyond which it grows no quieter
    bool mute = false;

    /// Plays `clip` from its start (restarting it when it already plays).
    void Play();
    /// Plays `clip` from its start after `seconds` of real time.
    void PlayDelayed(float seconds);
    /// Plays `clipToPlay` once on top of whatever this source plays; neither cuts the other.
    void PlayOneShot(const ClipRef& clipToPlay, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// True while the clip (also while it waits out a delay) or a one-shot sounds, and not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Seconds into the clip (0 when it is not playing).
    float PlaybackTime() const;

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

    /// Advances every voice by `frames` and, when `mix` is not null, adds them into it (stereo,
    /// interleaved). Called once a frame by the audio system.
    void Advance(int frames, float* mix, const ListenerPose* listener, float groupLevel);
    /// The gains this source plays at for `listener` (nullptr: no listener, heard flat).
    StereoGain GainFor(const ListenerPose* listener, float groupLevel) const;

    /// Sources that are active and enabled, in the order they became so.
    static const std::vector<AudioSource*>& Active();

private:
    bool CanPlay(const char* what) const;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

/// The ears of the scene, usually on the camera. The first active one is used.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;
    ListenerPose Pose() const;
    /// The listener in use, or nullptr.
    static AudioListener* Current();
};

template <>
struct FieldCodec<AudioGroup> {
    static std::string Name() { return "audio group"; }
    static std::string Read(const Json& j, AudioGroup& out, const FieldContext&);
    static Json Write(const AudioGroup& v);
};

/// Registers the audio components' scene-file fields.
void RegisterAudioTypes();

}  // namespace vantage
