#pragma once
// Whether losing the window's focus (another window takes it, or the window is minimised or
// hidden) pauses a game that can pause. On unless the player turns it off: the player's options
// set it here, and the first-person kit reads it each frame.
namespace vantage::focus_pause {

bool Enabled();
void SetEnabled(bool on);

}  // namespace vantage::focus_pause
