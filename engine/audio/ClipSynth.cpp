/*
 * Holds the table that ties each built-in clip's name to the function that renders it; nothing is
 * synthesised here, since the entries only store function pointers.
 */
#include "engine/audio/ClipSynth.h"

namespace vantage {

std::span<const BuiltInClip> BuiltInClips() {
    // Static because the returned span, and the entry pointers ClipLibrary keeps, must outlive
    // this call.
    static const BuiltInClip clips[] = {
        {"rifle_shot", SynthRifleShot, false},     {"pistol_shot", SynthPistolShot, false},
        {"bullet_flight", SynthBulletFlight, false}, {"impact_flesh", SynthImpactFlesh, false},
        {"impact_stone", SynthImpactStone, false}, {"impact_metal", SynthImpactMetal, false},
        {"button_click", SynthButtonClick, false}, {"music_loop", SynthMusicLoop, true},
        {"car_engine", SynthCarEngine, true},      {"zombie_scream", SynthZombieScream, false},
        {"empty_click", SynthEmptyClick, false},   {"reload", SynthReload, false},
        {"zombie_attack", SynthZombieAttack, false}, {"zombie_death", SynthZombieDeath, false},
    };
    return clips;
}

}  // namespace vantage
