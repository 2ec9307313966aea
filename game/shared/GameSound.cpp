#include "game/shared/GameSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/services/PlayerOptions.h"
#include "engine/store/Store.h"
#include "game/shared/CustomPrefs.h"

namespace game_sound {

namespace {

std::function<void()>& SceneSetSound() {
    static std::function<void()> setSound;
    return setSound;
}
int listener = 0;
// The options' volumes as last seen: only their own change is the player's, another option's
// change leaves the stored volumes alone.
float seenEffects = -1, seenMusic = -1;
bool mirroring = false;  // the options are being given the stored volumes

void OnOptionsChanged(const vantage::PlayerOptions& o) {
    if (mirroring || (o.effectsVolume == seenEffects && o.musicVolume == seenMusic)) return;
    vantage::Store* store = vantage::Store::Current();
    if (store && o.effectsVolume != seenEffects) store->SetFloat(CustomPrefs::gameSound, o.effectsVolume);
    if (store && o.musicVolume != seenMusic) store->SetFloat(CustomPrefs::gameMusic, o.musicVolume);
    seenEffects = o.effectsVolume;
    seenMusic = o.musicVolume;
    if (!store) return;
    Apply(store->GetFloat(CustomPrefs::gameSound, 0));
    if (const auto& setSound = SceneSetSound()) setSound();
}

}  // namespace

void Apply(float gameSound) {
    if (vantage::AudioSystem* audio = vantage::AudioSystem::Current()) audio->SetGameEffectsVolume(gameSound);
}

void FollowOptions(std::function<void()> setSound) {
    SceneSetSound() = std::move(setSound);
    // Anew each time: the options' listeners go when the options are reset.
    vantage::OptionsStore::RemoveListener(listener);
    listener = vantage::OptionsStore::AddListener(OnOptionsChanged);
    MirrorToOptions();
}

void MirrorToOptions() {
    const vantage::Store* store = vantage::Store::Current();
    if (!store) return;
    const float sound = store->GetFloat(CustomPrefs::gameSound, 0);
    const float music = store->GetFloat(CustomPrefs::gameMusic, 0);
    mirroring = true;
    vantage::OptionsStore::Edit([&](vantage::PlayerOptions& o) {
        o.effectsVolume = sound;
        o.musicVolume = music;
    });
    mirroring = false;
    // Kept in range by the options; a stored value outside it stays as it is.
    seenEffects = vantage::OptionsStore::Current().effectsVolume;
    seenMusic = vantage::OptionsStore::Current().musicVolume;
}

void AdoptOptionsVolumes() {
    vantage::Store* store = vantage::Store::Current();
    if (!store) return;
    const vantage::PlayerOptions& options = vantage::OptionsStore::Current();
    auto adopt = [store](const std::string& key, float copy) {
        if (copy >= 1.0f || !store->HasKey(key)) return;
        const float stored = store->GetFloat(key, 0);
        if (stored == copy) return;
        vantage::Log::Messagef("the options file's volume {:g} replaces the stored \"{}\" {:g}", copy, key, stored);
        store->SetFloat(key, copy);
    };
    adopt(CustomPrefs::gameSound, options.effectsVolume);
    adopt(CustomPrefs::gameMusic, options.musicVolume);
}

}  // namespace game_sound
