#pragma once
// The game's "gameSound" volume reaches every sound effect, not only the widgets' clicks: the
// modes' and the menu's SetSound (and the menu's sound slider) hand it on to the audio system.
namespace game_sound {

/// The effects group of the running audio system plays at `gameSound` (0..1); no audio
/// system, nothing happens.
void Apply(float gameSound);

}  // namespace game_sound
