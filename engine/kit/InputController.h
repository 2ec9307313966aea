#pragma once
// Turns the player's controls into look, walking (for a rig with a character motor), fire, zoom,
// reload and weapon changes, once a frame.
// Controls come from the devices (mouse and keys, touch, gamepad), from the on-screen fire and
// zoom buttons, and from scripts. Each frame the fire control is held the game's fire hook runs
// (KitHooks::fireControlHeld), likewise the zoom hook; the scope toggles when the zoom control
// goes down (with the player's hold-to-zoom option it is up while the control is held). The
// look turns slower through the scope by the scope's zoom. Nothing happens while the player is dead, the game is paused or held (time scale 0)
// or a modal panel is shown: the cursor is then free for the interface, and when play goes on
// again the cursor is locked again if it was when play stopped (the press that resumed it was the
// panel's and fires nothing).
//
// Pausing is the player's wish read here, once a frame after every Update (so a key an ad's close
// used is not read again): the pause key (Escape unless the player rebound it) or the pad's Start
// pauses through KitHooks::pauseRequested, the pause key, Start or B resume through KitHooks::resumeRequested, and losing the window's focus
// pauses when focus_pause is enabled.
//
// The on-screen fire and zoom buttons are touch controls: hidden until a finger has touched the
// screen, and pressed by a finger only (a mouse click on them does nothing).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kit/ControlReader.h"
#include "engine/kit/KitControls.h"

namespace vantage {

class FirstPersonPlayer;
class Selectable;

class InputController : public Component {
public:
    /// On-screen buttons for touch screens: held while pressed.
    Ref<Selectable> fireButton;
    Ref<Selectable> zoomButton;
    /// Reads the mouse, keys, touch screen and gamepad; off leaves only buttons and scripts.
    bool readDevices = true;

    /// Holds the fire control for the next `frames` frames (scripts).
    void HoldFire(int frames) { scriptFireFrames_ = frames > 0 ? frames : 0; }
    int HeldFireFramesLeft() const { return scriptFireFrames_; }

    /// One frame of controls: look, the game's hooks, zoom, reload, weapon changes, fire.
    void Drive(const KitControls& controls);
    /// This frame's controls from every source (the devices only while play is on).
    KitControls Gather();

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    FirstPersonPlayer* Player() const;
    bool Playable() const;
    void ShowTouchControls();
    void ReadPauseKeys();

    ControlReader reader_;
    int scriptFireFrames_ = 0;
    bool zoomWasHeld_ = false;
    /// Play stopped with the cursor locked: lock it again when play goes on.
    bool relock_ = false;
};

}  // namespace vantage
