/*
 * Builds SDL events from script calls and hands them out frame by frame. Each call queues its
 * events in schedule_ by frame offset, where 0 is the next Poll; Poll delivers the front entry and
 * drops it, which moves the later ones a frame closer. Mouse and finger positions are tracked as
 * calls are made, to work out relative movement, whereas keyboard modifiers are tracked as events
 * are delivered.
 */
#include "engine/input/ScriptedInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantage {

namespace {

// Far from the small instance ids SDL gives real controllers.
constexpr SDL_JoystickID kScriptedPadId = 0x5C0000;
constexpr SDL_TouchID kScriptedTouchDevice = 0x5C;

Uint16 ModifierBit(Key key) {
    switch (key) {
        case Key::LeftShift: return KMOD_LSHIFT;
        case Key::RightShift: return KMOD_RSHIFT;
        case Key::LeftControl: return KMOD_LCTRL;
        case Key::RightControl: return KMOD_RCTRL;
        case Key::LeftAlt: return KMOD_LALT;
        case Key::RightAlt: return KMOD_RALT;
        default: return 0;
    }
}

// The reverse of MouseButtonIndex in the input state; numbers outside 1..4 become the left button.
Uint8 SdlMouseButton(int button) {
    switch (button) {
        case 1: return SDL_BUTTON_RIGHT;
        case 2: return SDL_BUTTON_MIDDLE;
        case 3: return SDL_BUTTON_X1;
        case 4: return SDL_BUTTON_X2;
        default: return SDL_BUTTON_LEFT;
    }
}

// Length of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
size_t Utf8Length(unsigned char lead) {
    // Tested from the largest down, as each bound also admits the longer forms: 0xE2 fails the
    // first test and gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Grows the schedule up to the wanted frame, leaving the frames between empty; negative offsets
// count as 0.
std::vector<SDL_Event>& ScriptedInput::At(int frameOffset) {
    frameOffset = std::max(0, frameOffset);
    while (int(schedule_.size()) <= frameOffset) schedule_.emplace_back();
    return schedule_[size_t(frameOffset)];
}

void ScriptedInput::Poll(std::vector<SDL_Event>& out) {
    if (schedule_.empty()) return;
    for (SDL_Event& e : schedule_.front()) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            const Key key = KeyFromScancode(e.key.keysym.scancode).value_or(Key::None);
            // Worked out on delivery rather than when queued, since calls can schedule events out
            // of frame order. A shift held for 3 frames thus marks the keys delivered between its
            // down and its up.
            if (e.type == SDL_KEYDOWN) modifiers_ |= ModifierBit(key);
            else modifiers_ &= Uint16(~ModifierBit(key));
            e.key.keysym.mod = modifiers_;
        }
        e.common.timestamp = SDL_WasInit(SDL_INIT_EVENTS) ? SDL_GetTicks() : 0;
        out.push_back(e);
    }
    schedule_.pop_front();
}

void ScriptedInput::KeyEvent(int frameOffset, Key key, bool down) {
    if (key == Key::None) return;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_Scancode(ScancodeOf(key));
    e.key.keysym.sym = KeycodeOf(key);
    At(frameOffset).push_back(e);
}

void ScriptedInput::PressKey(Key key) { KeyEvent(0, key, true); }
void ScriptedInput::ReleaseKey(Key key) { KeyEvent(0, key, false); }

void ScriptedInput::HoldKey(Key key, int frames) {
    KeyEvent(0, key, true);
    // HoldKey(key, 3) sends the down at offset 0 and the up at offset 3. The minimum of 1 keeps
    // the two in different frames even for a count of 0 or less.
    KeyEvent(std::max(1, frames), key, false);
}

void ScriptedInput::MotionEvent(int frameOffset, Vec2 to, Vec2 relative) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(std::lround(to.x));
    e.motion.y = int(std::lround(to.y));
    e.motion.xrel = int(std::lround(relative.x));
    e.motion.yrel = int(std::lround(relative.y));
    At(frameOffset).push_back(e);
}

void ScriptedInput::MoveMouse(Vec2 position) {
    // The movement is measured from the old mouse_, so that is updated last.
    MotionEvent(0, position, position - mouse_);
    mouse_ = position;
}

void ScriptedInput::MouseButtonEvent(int frameOffset, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SdlMouseButton(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // Taken when the event is queued: a release scheduled for later carries the position known
    // now, whatever moves are queued after it.
    e.button.x = int(std::lround(mouse_.x));
    e.button.y = int(std::lround(mouse_.y));
    At(frameOffset).push_back(e);
}

void ScriptedInput::PressMouse(int button, Vec2 position) {
    if (position != mouse_) MoveMouse(position);
    MouseButtonEvent(0, button, true);
}

void ScriptedInput::ReleaseMouse(int button, Vec2 position) {
    if (position != mouse_) MoveMouse(position);
    MouseButtonEvent(0, button, false);
}

void ScriptedInput::ClickMouse(Vec2 position, int button) {
    PressMouse(button, position);
    MouseButtonEvent(1, button, false);
}

void ScriptedInput::HoldMouse(int button, int frames) {
    MouseButtonEvent(0, button, true);
    MouseButtonEvent(std::max(1, frames), button, false);
}

void ScriptedInput::WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    At(0).push_back(e);
}

void ScriptedInput::Scroll(Vec2 steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = int(std::lround(steps.x));
    e.wheel.y = int(std::lround(steps.y));
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    At(0).push_back(e);
}

void ScriptedInput::Look(Vec2 delta, int frames) {
    // The position stays put and only the relative part is filled, as with a locked cursor. The
    // delta counts per frame: 5 pixels over 3 frames make 15 in total.
    for (int f = 0; f < std::max(1, frames); ++f) MotionEvent(f, mouse_, delta);
}

// Announces the scripted pad once, ahead of its first axis or button event, so that
// GamepadConnected is true by the time that input applies.
void ScriptedInput::EnsurePad() {
    if (padAnnounced_) return;
    padAnnounced_ = true;
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = kScriptedPadId;
    At(0).push_back(e);
}

void ScriptedInput::AxisEvent(int frameOffset, GamepadAxis axis, float value) {
    EnsurePad();
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    const bool vertical = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    if (vertical) value = -value;  // SDL's y points down
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kScriptedPadId;
    e.caxis.axis = Uint8(SdlAxisOf(axis));
    // LeftY at 0.5 has become -0.5 and rounds to -16384; the input state divides by 32767 and
    // flips the sign again, giving about 0.50002.
    e.caxis.value = Sint16(std::lround(value * 32767.0f));
    At(frameOffset).push_back(e);
}

void ScriptedInput::SetGamepadAxis(GamepadAxis axis, float value) { AxisEvent(0, axis, value); }

void ScriptedInput::HoldGamepadAxis(GamepadAxis axis, float value, int frames) {
    AxisEvent(0, axis, value);
    AxisEvent(std::max(1, frames), axis, 0);
}

void ScriptedInput::PadButtonEvent(int frameOffset, GamepadButton button, bool down) {
    EnsurePad();
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kScriptedPadId;
    e.cbutton.button = Uint8(SdlButtonOf(button));
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    At(frameOffset).push_back(e);
}

void ScriptedInput::PressGamepadButton(GamepadButton button) { PadButtonEvent(0, button, true); }
void ScriptedInput::ReleaseGamepadButton(GamepadButton button) { PadButtonEvent(0, button, false); }

void ScriptedInput::HoldGamepadButton(GamepadButton button, int frames) {
    PadButtonEvent(0, button, true);
    PadButtonEvent(std::max(1, frames), button, false);
}

void ScriptedInput::TypeText(std::string_view utf8) {
    // A text event holds at most 31 bytes; split between characters, never inside one.
    constexpr size_t kMaxBytes = sizeof(SDL_TextInputEvent::text) - 1;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = start;
        while (end < utf8.size()) {
            const size_t next = end + Utf8Length(static_cast<unsigned char>(utf8[end]));
            // 30 plain letters followed by a two-byte character would make 32 bytes, so the event
            // stops at 30 and the character opens the next. Utf8Length is at most 4, so every
            // event takes at least one character and the loop moves on.
            if (next - start > kMaxBytes) break;
            // A sequence cut short at the end of the text would point past it; the limit keeps the
            // copy inside.
            end = std::min(next, utf8.size());
        }
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, utf8.data() + start, end - start);
        At(0).push_back(e);
        start = end;
    }
}

void ScriptedInput::FingerEvent(Uint32 type, int64_t finger, Vec2 position) {
    // Finger positions travel as fractions of the window: x 320 in a 1280 wide one is 0.25. The
    // lower bound of 1 avoids a division by zero.
    const Vec2 size{std::max(1.0f, screen_.x), std::max(1.0f, screen_.y)};
    const Vec2 last = fingers_.count(finger) ? fingers_[finger] : position;
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kScriptedTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = position.x / size.x;
    e.tfinger.y = position.y / size.y;
    e.tfinger.dx = (position.x - last.x) / size.x;
    e.tfinger.dy = (position.y - last.y) / size.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    At(0).push_back(e);
    // Forgetting the lifted finger lets a later touch with the same id start with dx and dy of 0
    // instead of a jump from the old place.
    if (type == SDL_FINGERUP) fingers_.erase(finger);
    else fingers_[finger] = position;
}

void ScriptedInput::TouchBegin(int64_t finger, Vec2 position) { FingerEvent(SDL_FINGERDOWN, finger, position); }
void ScriptedInput::TouchMove(int64_t finger, Vec2 position) { FingerEvent(SDL_FINGERMOTION, finger, position); }
void ScriptedInput::TouchEnd(int64_t finger, Vec2 position) { FingerEvent(SDL_FINGERUP, finger, position); }

}  // namespace vantage
