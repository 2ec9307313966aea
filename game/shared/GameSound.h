#pragma once
// The game's "gameSound" volume reaches every sound effect, not only the widgets' clicks: the
// modes' and the menu's SetSound (and the menu's sound slider) hand it on to the audio system.
//
// The options screen's effects and music volumes are these same two stored volumes, not two
// more: moving either screen's slider moves the other's. The options keep their own copies
// (their file names them) equal to the stored values.
#include <functional>

#include "engine/core/Handle.h"

namespace game_sound {

/// The effects group of the running audio system plays at `gameSound` (0..1); no audio
/// system, nothing happens.
void Apply(float gameSound);

/// From now on a volume changed on the options screen is stored as "gameSound" or "gameMusic"
/// and `setSound` (the scene's own volume set-up) runs again, so the scene's sources follow at
/// once; the options' copies are brought to the stored values now. One scene follows at a time:
/// the last one asked.
void FollowOptions(std::function<void()> setSound);
/// The same, running `owner.SetSound()` while the owner lives.
template <class T>
void FollowOptions(T& owner) {
    FollowOptions([self = vantage::Ref<T>(&owner)] {
        if (T* o = self.Get()) o->SetSound();
    });
}
/// The game's own slider stored a volume: the options' copies follow it.
void MirrorToOptions();
/// At start-up, before any scene: where the options file's effects or music volume is set below
/// full and differs from the stored volume (edited by hand, or turned down on the options screen
/// in a save from before the two were one), the file's volume is the player's word and is
/// stored. Full volume is every options file's default, so there the stored volume stays; so
/// does a store without the volume yet (its first run writes the first-run volumes).
void AdoptOptionsVolumes();

}  // namespace game_sound
