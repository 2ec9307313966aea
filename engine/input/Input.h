#pragma once
// What the player presses this frame, read anywhere in game code. Edges ("Down", "Up") hold for
// exactly one frame. Positions are window pixels with the origin at the top-left corner and y
// pointing down. Without an input system every query answers "nothing pressed".
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace vantage {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();
    static bool AnyKeyDown();

    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    /// Pixels the mouse moved this frame (also while the cursor is locked).
    static Vec2 MouseDelta();
    /// Wheel steps this frame, +y away from the player.
    static Vec2 MouseScrollDelta();

    /// Locks the cursor to the window and hides it (relative mouse mode), or frees it.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();

    static int TouchCount();
    /// The touch at `index` (0..TouchCount()-1); an empty touch outside that range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool GamepadConnected();
    /// Sticks -1..1 (+x right, +y up), triggers 0..1. 0 with no gamepad.
    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);

    /// The escape key, the system back key or the pad's back button went down this frame.
    static bool BackPressed();
    /// Takes this frame's press of the key (pad button) for the caller: GetKeyDown answers false
    /// for it until the frame ends.
    static void UseKeyDown(Key key);
    static void UseGamepadButtonDown(GamepadButton button);
    /// Takes the Escape, back-key and pad-back presses of this frame (BackPressed answers false).
    static void UseBack();
    /// A finger has touched the screen since the program started.
    static bool TouchSeen();
    /// The window lost the keyboard focus, or was minimised or hidden, this frame.
    static bool FocusLost();
    /// Text typed this frame (UTF-8).
    static const std::string& InputString();

private:
    static const InputState& State();
};

}  // namespace vantage
