#pragma once
// Reads the kit's controls from the devices, one frame at a time:
//   mouse: motion looks while the cursor is locked
//   bound: fire, zoom, zoom in/out, reload, next/previous weapon and walking, as the player's
//          bindings say (by default the left and right buttons, the wheel, R, E, Q and W A S D;
//          engine/input/Bindings.h); on the wheel the zoom steps step the zoom level in the scope
//          and change weapons outside it
//   keys:  the arrows walk too, Shift runs, 1..9 choose a weapon
//   touch: a finger that goes down outside every widget drags the view (the on-screen fire and
//          zoom buttons are widgets and are read by the input controller)
//   pad:   left stick walks (pressed in, it runs), right stick looks, right trigger fires, left trigger zooms, X reloads, the shoulder
//          buttons change weapons, the d-pad steps the zoom level
//
// The pointer rule: a mouse press belongs to whoever it began with. While the cursor is locked
// (hidden, the crosshair aims) presses go to the kit and never to a widget. While it is free, a
// press over a widget belongs to the interface (no shot, no look, no zoom); a press anywhere else
// locks the cursor and is used up by that (it does not fire, however long it is held). Only a
// press that began while the cursor was locked fires or zooms.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Bindings.h"
#include "engine/input/InputState.h"
#include "engine/kit/KitControls.h"

namespace vantage {

class ControlReader {
public:
    KitControls Read();
    /// Frees the cursor and forgets the dragging fingers and the mouse presses (the controls are
    /// no longer read: a panel is up, the game is paused or the player is dead).
    void Release();

private:
    void ReadMouse(KitControls& c);
    /// The action's bound control is held (or, with `edge`, went down) for the kit.
    bool Bound(Action action, bool edge, bool locked) const;
    void ReadTouches(KitControls& c);
    void ReadMove(KitControls& c) const;
    bool OverWidget(const Vec2& position) const;

    std::vector<int64_t> lookTouches_;
    /// Per mouse button (left, right, middle): the press now held began while the cursor was
    /// locked, so it is the kit's.
    std::array<bool, kMouseButtonCount> kitPress_{};
};

}  // namespace vantage
