#pragma once
// The game's built-in sounds, synthesised when first needed so the game is never silent without
// sound files. Every recipe is deterministic (fixed noise seeds).
#include <span>

#include "engine/audio/AudioClip.h"

namespace vantage {

struct BuiltInClip {
    const char* name;
    AudioClip (*make)();
    bool loops;  // written to loop seamlessly
};

/// rifle_shot, pistol_shot, bullet_flight, impact_flesh, impact_stone, impact_metal,
/// button_click, music_loop, car_engine, zombie_scream, empty_click, reload.
std::span<const BuiltInClip> BuiltInClips();

AudioClip SynthRifleShot();
AudioClip SynthPistolShot();
AudioClip SynthBulletFlight();
AudioClip SynthImpactFlesh();
AudioClip SynthImpactStone();
AudioClip SynthImpactMetal();
AudioClip SynthButtonClick();
AudioClip SynthEmptyClick();
AudioClip SynthReload();
AudioClip SynthCarEngine();
AudioClip SynthZombieScream();
AudioClip SynthZombieAttack();
AudioClip SynthZombieDeath();
AudioClip SynthMusicLoop();

}  // namespace vantage
