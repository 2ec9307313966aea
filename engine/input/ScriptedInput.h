#pragma once
// Input played by a script. Each call queues SDL events for the next frame's poll (or a later
// one), so key and button edges, listeners and widgets behave exactly as with a real device.
// Positions are window pixels from the top-left corner.
#include <SDL_events.h>

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

namespace vantage {

class ScriptedInput : public InputSource {
public:
    /// Held until released.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Held for `frames` frames (at least 1), released in the frame after.
    void HoldKey(Key key, int frames);

    /// Moves the pointer to `position`; its motion counts as mouse delta, as a real move would.
    void MoveMouse(Vec2 position);
    void PressMouse(int button, Vec2 position);
    void ReleaseMouse(int button, Vec2 position);
    /// Moves there and presses now, releases in the next frame.
    void ClickMouse(Vec2 position, int button = 0);
    /// Holds `button` down where the pointer is for `frames` frames (at least 1), released in the
    /// frame after.
    void HoldMouse(int button, int frames);
    /// Wheel steps, +y away from the player.
    void Scroll(Vec2 steps);
    /// Relative mouse motion (a locked cursor's look input) of `delta` pixels in each of the
    /// next `frames` frames; the pointer position does not move.
    void Look(Vec2 delta, int frames = 1);

    /// Sticks -1..1 (+y up), triggers 0..1; held until set again.
    void SetGamepadAxis(GamepadAxis axis, float value);
    /// `value` for `frames` frames, then back to 0.
    void HoldGamepadAxis(GamepadAxis axis, float value, int frames);
    void PressGamepadButton(GamepadButton button);
    void ReleaseGamepadButton(GamepadButton button);
    void HoldGamepadButton(GamepadButton button, int frames);

    /// A window event of the game's window for the next frame: SDL_WINDOWEVENT_FOCUS_LOST,
    /// _FOCUS_GAINED, _MINIMIZED, _RESTORED...
    void WindowEvent(Uint8 event);

    /// Text typed into the focused text input (UTF-8), as text events.
    void TypeText(std::string_view utf8);

    void TouchBegin(int64_t finger, Vec2 position);
    void TouchMove(int64_t finger, Vec2 position);
    void TouchEnd(int64_t finger, Vec2 position);

    /// The window size that touch positions are fractions of (kept by the input system).
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    /// Frames that still have queued events.
    int PendingFrames() const { return int(schedule_.size()); }
    bool Idle() const { return schedule_.empty(); }
    /// Drops everything queued.
    void Clear() { schedule_.clear(); }

    void Poll(std::vector<SDL_Event>& out) override;

private:
    std::vector<SDL_Event>& At(int frameOffset);
    void KeyEvent(int frameOffset, Key key, bool down);
    void MouseButtonEvent(int frameOffset, int button, bool down);
    void MotionEvent(int frameOffset, Vec2 to, Vec2 relative);
    void AxisEvent(int frameOffset, GamepadAxis axis, float value);
    void PadButtonEvent(int frameOffset, GamepadButton button, bool down);
    void EnsurePad();
    void FingerEvent(Uint32 type, int64_t finger, Vec2 position);

    std::deque<std::vector<SDL_Event>> schedule_;  // [0] is the next poll
    Uint16 modifiers_ = 0;  // modifier keys held, as the events have been handed out
    std::map<int64_t, Vec2> fingers_;
    Vec2 mouse_{0, 0};
    Vec2 screen_{1280, 720};
    bool padAnnounced_ = false;
};

}  // namespace vantage
