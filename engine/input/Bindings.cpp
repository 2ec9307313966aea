/*
 * Turns an action into the control in force and asks Input whether that control is live. Held and
 * Pressed go through Of, which looks up the action's name in the player's options and parses the
 * text found there, with the kActions table as the fallback; Live then reads the device. Bind
 * stores the text ControlName makes, and Of reads it back through ParseControl, so the names these
 * two use must stay in step. Of reads the options at each query and keeps no copy.
 */
#include "engine/input/Bindings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/services/PlayerOptions.h"

namespace vantage {

namespace {

struct ActionInfo {
    Action action;
    const char* name;
    const char* label;
    Control control;
};

// Rows stand in the order of Action, because Info uses the enum value as the index. A new action
// needs its row here: the array is sized by kActionCount, so a missing row still compiles but
// leaves a null name.
const std::array<ActionInfo, kActionCount> kActions{{
    {Action::Fire, "Fire", "FIRE", Control::OfMouse(0)},
    {Action::Zoom, "Zoom", "ZOOM", Control::OfMouse(1)},
    {Action::ZoomIn, "ZoomIn", "ZOOM IN", Control::OfWheel(1)},
    {Action::ZoomOut, "ZoomOut", "ZOOM OUT", Control::OfWheel(-1)},
    {Action::Reload, "Reload", "RELOAD", Control::OfKey(Key::R)},
    {Action::NextWeapon, "NextWeapon", "NEXT WEAPON", Control::OfKey(Key::E)},
    {Action::PreviousWeapon, "PreviousWeapon", "PREVIOUS WEAPON", Control::OfKey(Key::Q)},
    {Action::Pause, "Pause", "PAUSE", Control::OfKey(Key::Escape)},
    {Action::MoveForward, "MoveForward", "MOVE FORWARD", Control::OfKey(Key::W)},
    {Action::MoveBack, "MoveBack", "MOVE BACK", Control::OfKey(Key::S)},
    {Action::MoveLeft, "MoveLeft", "MOVE LEFT", Control::OfKey(Key::A)},
    {Action::MoveRight, "MoveRight", "MOVE RIGHT", Control::OfKey(Key::D)},
}};

// A value outside the table, such as Action::Count, reads as row 0, Fire, rather than past the
// end.
const ActionInfo& Info(Action a) { return kActions[size_t(a) < kActions.size() ? size_t(a) : 0]; }

// The side buttons (SDL's X1 and X2) go by the numbers players know them by.
const char* const kMouseNames[kMouseButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 4", "Mouse 5"};
// A hint says "click" for the three main buttons.
const char* const kClickHints[] = {"left click", "right click", "middle click"};

bool MouseButton(int code) { return code >= 0 && code < kMouseButtonCount; }

// Drops spaces, underscores and hyphens and lowers the case, so "Mouse Left" and "mouse_left" both
// become "mouseleft". The cast to uint8_t keeps tolower defined for bytes above 127.
std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_' && c != '-') out += char(std::tolower(uint8_t(c)));
    return out;
}

// With `edge` the control must have gone down this frame; without it, being held is enough.
bool Live(const Control& c, bool edge) {
    switch (c.kind) {
        case Control::Kind::Key:
            return edge ? Input::GetKeyDown(c.key) : Input::GetKey(c.key);
        case Control::Kind::Mouse:
            if (!Input::CursorLocked()) return false;
            return edge ? Input::GetMouseButtonDown(c.code) : Input::GetMouseButton(c.code);
        case Control::Kind::Wheel: {
            if (!Input::CursorLocked()) return false;
            // A wheel has no held state, so `edge` makes no difference: this frame's scroll
            // decides, and a delta of 0 matches neither direction.
            const float y = Input::MouseScrollDelta().y;
            return c.code > 0 ? y > 0 : y < 0;
        }
        case Control::Kind::None:
            return false;
    }
    return false;
}

}  // namespace

std::string_view ActionName(Action a) { return Info(a).name; }
std::string_view ActionLabel(Action a) { return Info(a).label; }

std::optional<Action> ParseAction(std::string_view name) {
    for (const auto& i : kActions)
        if (Folded(i.name) == Folded(name)) return i.action;
    return std::nullopt;
}

std::string ControlName(const Control& c) {
    switch (c.kind) {
        case Control::Kind::Key:
            return std::string(KeyName(c.key));
        case Control::Kind::Mouse:
            // A code without a name is numbered from one, as the table does: code 3 is "Mouse 4"
            // there.
            return MouseButton(c.code) ? kMouseNames[c.code] : "Mouse " + std::to_string(c.code + 1);
        case Control::Kind::Wheel:
            return c.code > 0 ? "Wheel Up" : "Wheel Down";
        case Control::Kind::None:
            break;
    }
    return "None";
}

std::string ControlLabel(const Control& c) {
    return c.kind == Control::Kind::Key ? KeyLabel(c.key) : ControlName(c);
}

std::string ControlHintName(const Control& c) {
    if (c.kind == Control::Kind::Key) return KeyHintName(c.key);
    if (c.kind == Control::Kind::Mouse && c.code >= 0 && c.code < int(std::size(kClickHints))) return kClickHints[c.code];
    std::string name = ControlName(c);  // "mouse 4", "wheel up"
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return name;
}

// Mouse and wheel names are tried before keys. Mouse names come from the same table ControlName
// uses, so "Mouse 4" folds to "mouse4" and gives button 3.
std::optional<Control> ParseControl(std::string_view name) {
    const std::string n = Folded(name);
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (n == Folded(kMouseNames[b])) return Control::OfMouse(b);
    if (n == "mousex1") return Control::OfMouse(3);
    if (n == "mousex2") return Control::OfMouse(4);
    if (n == "wheelup") return Control::OfWheel(1);
    if (n == "wheeldown") return Control::OfWheel(-1);
    // ParseKey gets the name as written, not folded. Text that parses to Key::None counts as no
    // control.
    if (auto k = ParseKey(name); k && *k != Key::None) return Control::OfKey(*k);
    return std::nullopt;
}

Control Bindings::Default(Action a) { return Info(a).control; }

// A missing entry and an entry ParseControl can't read both end at the default, so bad text in the
// options never leaves an action without its control.
Control Bindings::Of(Action a) {
    const auto& bound = OptionsStore::Current().bindings;
    if (auto it = bound.find(std::string(ActionName(a))); it != bound.end())
        if (auto c = ParseControl(it->second)) return *c;
    return Default(a);
}

void Bindings::Bind(Action a, const Control& control) {
    OptionsStore::Edit([&](PlayerOptions& o) {
        const std::string name(ActionName(a));
        // Only departures from the defaults are stored. Kind::None also erases the entry, so
        // binding to it brings the default back rather than leaving the action unbound.
        if (control == Default(a) || control.kind == Control::Kind::None)
            o.bindings.erase(name);
        else
            o.bindings[name] = ControlName(control);
    });
}

// Only the kinds are compared, so zoom steps swapped between wheel up and wheel down still count.
bool Bindings::ZoomStepsOnWheel() {
    return Of(Action::ZoomIn).kind == Control::Kind::Wheel && Of(Action::ZoomOut).kind == Control::Kind::Wheel;
}

void Bindings::RestoreDefaults() {
    OptionsStore::Edit([](PlayerOptions& o) { o.bindings.clear(); });
}

// Compares the controls in force, defaults included. With Fire rebound to R, both Fire and Reload
// are listed; the break keeps an action that clashes with several others from being listed twice.
std::vector<Action> Bindings::Conflicts() {
    std::vector<Action> out;
    for (int i = 0; i < kActionCount; ++i)
        for (int j = 0; j < kActionCount; ++j)
            if (i != j && Of(Action(i)) == Of(Action(j))) {
                out.push_back(Action(i));
                break;
            }
    return out;
}

bool Bindings::Held(Action a) { return Live(Of(a), false); }
bool Bindings::Pressed(Action a) { return Live(Of(a), true); }

bool Bindings::PausePressed() {
    // The back key and Start are tested apart from the binding, so they still pause when Pause is
    // rebound.
    return Pressed(Action::Pause) || Input::GetKeyDown(Key::Back) || Input::GetGamepadButtonDown(GamepadButton::Start);
}

// Reads Input directly rather than through Live, so mouse buttons and the wheel are seen while the
// cursor is free. If several go down in one frame, keys win over buttons and buttons over the
// wheel.
std::optional<Control> Bindings::PressedThisFrame() {
    for (int k = int(Key::None) + 1; k < kKeyCount; ++k)
        if (Input::GetKeyDown(Key(k))) return Control::OfKey(Key(k));
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (Input::GetMouseButtonDown(b)) return Control::OfMouse(b);
    const float wheel = Input::MouseScrollDelta().y;
    // Only the sign is kept, so a delta of 3 gives OfWheel(1), which compares equal to ZoomIn's
    // default.
    if (wheel != 0) return Control::OfWheel(wheel > 0 ? 1 : -1);
    return std::nullopt;
}

namespace {
// Held and Pressed don't consult this flag; callers that must keep quiet during a capture ask
// Capturing themselves.
bool capturing = false;
}

void Bindings::SetCapturing(bool on) { capturing = on; }
bool Bindings::Capturing() { return capturing; }

}  // namespace vantage
