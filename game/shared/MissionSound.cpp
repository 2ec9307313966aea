#include "game/shared/MissionSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/GameSound.h"
#include "game/shared/MissionPrefs.h"

namespace mission_sound {

namespace {
constexpr float kLoudestMusic = 0.25f;  // a mission's music is never louder than a quarter
}

void SetSound(const vantage::Ref<vantage::AudioSource>& click, const vantage::Ref<vantage::AudioSource>& music) {
    const float sound = mission_prefs::GetFloat(CustomPrefs::gameSound);
    if (vantage::AudioSource* c = click.Get()) c->volume = sound;
    game_sound::Apply(sound);  // every effect of the mission, not only the click
    if (vantage::AudioSource* m = music.Get())
        m->volume = std::clamp(mission_prefs::GetFloat(CustomPrefs::gameMusic), 0.0f, kLoudestMusic);
}

void PlayButtonSound(const vantage::Ref<vantage::AudioSource>& click) {
    if (mission_prefs::GetFloat(CustomPrefs::gameSound) > 0)
        if (vantage::AudioSource* c = click.Get()) c->Play();
}

}  // namespace mission_sound
