#include "game/shared/GameSound.h"

#include "engine/audio/AudioSystem.h"

namespace game_sound {

void Apply(float gameSound) {
    if (vantage::AudioSystem* audio = vantage::AudioSystem::Current()) audio->SetGameEffectsVolume(gameSound);
}

}  // namespace game_sound
