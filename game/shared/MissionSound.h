#pragma once
// The mission modes' sound set-up and button click, from the stored volumes.
#include "engine/core/Handle.h"

namespace vantage {
class AudioSource;
}

namespace mission_sound {

/// The click at the stored "gameSound"; the music at the stored "gameMusic", never above 0.25.
void SetSound(const vantage::Ref<vantage::AudioSource>& click, const vantage::Ref<vantage::AudioSource>& music);
/// Plays the click when the stored "gameSound" is above 0.
void PlayButtonSound(const vantage::Ref<vantage::AudioSource>& click);

}  // namespace mission_sound
