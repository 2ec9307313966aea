#pragma once
// What the player asks of the kit in one frame, gathered from every device: the input controller
// reads it from the mouse, keyboard, touch screen, gamepad and on-screen buttons, and tests and
// scripts can hand it over directly.
#include "engine/core/Math.h"

namespace vantage {

struct KitControls {
    /// A gamepad trigger counts as held above this deflection (0..1).
    static constexpr float kTriggerThreshold = 0.1f;

    /// Mouse motion this frame in pixels, +x right, +y up.
    Vec2 pointerLook{0};
    /// Motion of a touch that began outside every widget, in pixels, +x right, +y up.
    Vec2 touchLook{0};
    /// Right stick, -1..1 on each axis, +x right, +y up.
    Vec2 stickLook{0};

    /// Fire and zoom buttons (mouse, keys, on-screen buttons) held this frame.
    bool fireButton = false;
    bool zoomButton = false;
    /// Gamepad triggers, 0..1: right fires, left zooms.
    float fireTrigger = 0;
    float zoomTrigger = 0;

    /// Walking: x right, y forward, -1..1 on each axis (keys give whole steps, the left stick
    /// anything between). Only a rig with a character motor moves.
    Vec2 move{0};
    /// Run instead of walk while moving.
    bool run = false;

    bool reload = false;
    /// A weapon number asked for this frame (number keys), 0 for none.
    int selectWeapon = 0;
    /// +1 next weapon, -1 previous, 0 none.
    int cycleWeapon = 0;
    /// +1 next zoom level, -1 previous (the d-pad), 0 none.
    int zoomStep = 0;
    /// Mouse wheel this frame, +1 away from the player, -1 towards: in the scope it steps the
    /// zoom level, outside it it changes to the next or previous weapon.
    int wheel = 0;

    bool FireHeld() const { return fireButton || fireTrigger > kTriggerThreshold; }
    bool ZoomHeld() const { return zoomButton || zoomTrigger > kTriggerThreshold; }
};

}  // namespace vantage
