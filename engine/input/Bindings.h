#pragma once
// The player's controls by what they do. Each action is bound to one control (a key, a mouse
// button or a wheel direction); the player's options may rebind it (PlayerOptions::bindings,
// by the names below), else it keeps its default. Mouse controls count only while the cursor is
// locked to the view, so a click on a menu or the click that takes the mouse does nothing else.
// Gamepad buttons are fixed and always live beside these (the kit reads them).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace vantage {

enum class Action {
    Fire, Zoom, ZoomIn, ZoomOut, Reload, NextWeapon, PreviousWeapon, Pause,
    MoveForward, MoveBack, MoveLeft, MoveRight,
    Count
};
constexpr int kActionCount = int(Action::Count);

struct Control {
    enum class Kind { None, Key, Mouse, Wheel };
    Kind kind = Kind::None;
    Key key = Key::None;
    /// Mouse: 0 left, 1 right, 2 middle, 3 and 4 the side buttons (SDL's X1, X2). Wheel: +1 up (away from the player), -1 down.
    int code = 0;

    static Control OfKey(Key k) { return {Kind::Key, k, 0}; }
    static Control OfMouse(int button) { return {Kind::Mouse, Key::None, button}; }
    static Control OfWheel(int direction) { return {Kind::Wheel, Key::None, direction}; }
    bool operator==(const Control&) const = default;
};

/// "Fire", "Zoom", "ZoomIn", ... as the options file spells them.
std::string_view ActionName(Action action);
/// "FIRE", "ZOOM", "ZOOM IN", ... as the options screen shows them.
std::string_view ActionLabel(Action action);
std::optional<Action> ParseAction(std::string_view name);

/// "Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 4", "Mouse 5", "Wheel Up", "Wheel Down", or a
/// key's name: the options file keeps bindings in this form.
std::string ControlName(const Control& control);
std::optional<Control> ParseControl(std::string_view name);
/// How the key screen names a control: ControlName, with a key's name in words ("Keypad 5",
/// "Left Bracket", "7").
std::string ControlLabel(const Control& control);
/// How an on-screen hint names a control: "R", "Esc", "Left Shift", "1", "Keypad 5", ";",
/// "left click", "right click", "mouse 4", "wheel up".
std::string ControlHintName(const Control& control);

class Bindings {
public:
    static Control Default(Action action);
    /// The control in force: the player's binding when it names a control, else the default.
    static Control Of(Action action);
    /// Binds `action` to `control` in the player's options (the default drops the entry).
    static void Bind(Action action, const Control& control);
    /// Both zoom steps are on the wheel (as by default): then outside the scope the wheel
    /// changes weapons.
    static bool ZoomStepsOnWheel();
    /// Every action back to its default.
    static void RestoreDefaults();
    /// Actions that share their control with another action.
    static std::vector<Action> Conflicts();

    /// Held this frame (a wheel counts in the frame it turns).
    static bool Held(Action action);
    /// Went down this frame.
    static bool Pressed(Action action);
    /// The pause action, the system back key or the pad's start button went down this frame.
    static bool PausePressed();
    /// The control the player pressed this frame (keys, mouse buttons, the wheel), if any;
    /// what an options screen waiting for a new binding takes.
    static std::optional<Control> PressedThisFrame();
    /// Set while an options screen waits for a new binding: keyboard navigation of the menus
    /// leaves the keys alone meanwhile.
    static void SetCapturing(bool capturing);
    static bool Capturing();
};

}  // namespace vantage
