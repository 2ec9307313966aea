/*
 * A static front for the current InputSystem: queries about keys, mouse, touches and pad are
 * forwarded to its state through State(). Cursor lock and visibility are kept here instead, apart
 * from any system, and passed on to SDL when video is up. The Use calls go to the system itself,
 * because State() gives only const access.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"

namespace vantage {

namespace {

struct CursorState {
    bool locked = false;
    bool visible = true;
};

// Built on first use, so it is ready however early the first call comes.
CursorState& Cursor() {
    static CursorState cursor;
    return cursor;
}

// Headless runs and tests have no video: the state is kept, SDL is left alone.
bool HaveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

// With no current system, one shared default-built state answers, so the queries below need no
// null check. It is static because a reference to it is returned.
const InputState& Input::State() {
    static const InputState nothing;
    const InputSystem* system = InputSystem::Current();
    return system ? system->State() : nothing;
}

bool Input::GetKey(Key key) { return State().GetKey(key); }
bool Input::GetKeyDown(Key key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return State().GetKeyUp(key); }
bool Input::AnyKey() { return State().AnyKey(); }
bool Input::AnyKeyDown() { return State().AnyKeyDown(); }

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vec2 Input::MousePosition() { return State().MousePosition(); }
Vec2 Input::MouseDelta() { return State().MouseDelta(); }
Vec2 Input::MouseScrollDelta() { return State().MouseScrollDelta(); }

void Input::SetCursorLocked(bool locked) {
    // Recorded before SDL is asked, so CursorLocked answers the same without video; mouse bindings
    // depend on that answer.
    Cursor().locked = locked;
    if (HaveVideo()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}
bool Input::CursorLocked() { return Cursor().locked; }

void Input::SetCursorVisible(bool visible) {
    Cursor().visible = visible;
    if (HaveVideo()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
// A locked cursor reports as not visible whatever was asked for. The request itself is kept, so it
// counts again once the lock ends.
bool Input::CursorVisible() { return Cursor().visible && !Cursor().locked; }

int Input::TouchCount() { return int(State().Touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    // An index out of range, negative included, gives a default Touch.
    return index >= 0 && index < int(touches.size()) ? touches[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::Touches() { return State().Touches(); }

bool Input::GamepadConnected() { return State().GamepadConnected(); }
float Input::GetGamepadAxis(GamepadAxis axis) { return State().GetGamepadAxis(axis); }
bool Input::GetGamepadButton(GamepadButton button) { return State().GetGamepadButton(button); }
bool Input::GetGamepadButtonDown(GamepadButton button) { return State().GetGamepadButtonDown(button); }
bool Input::GetGamepadButtonUp(GamepadButton button) { return State().GetGamepadButtonUp(button); }

bool Input::BackPressed() { return State().BackPressed(); }
void Input::UseKeyDown(Key key) {
    // Does nothing when there is no current system.
    if (InputSystem* system = InputSystem::Current()) system->State().UseKeyDown(key);
}
void Input::UseGamepadButtonDown(GamepadButton button) {
    if (InputSystem* system = InputSystem::Current()) system->State().UseGamepadButtonDown(button);
}
// Covers Escape, the back key and the pad's Back button together, so the caller needn't know which
// one was pressed.
void Input::UseBack() {
    UseKeyDown(Key::Escape);
    UseKeyDown(Key::Back);
    UseGamepadButtonDown(GamepadButton::Back);
}
bool Input::TouchSeen() { return State().TouchSeen(); }
bool Input::FocusLost() { return State().FocusLost(); }
const std::string& Input::InputString() { return State().InputString(); }

}  // namespace vantage
