/*
 * Turns the state of the mouse, touches, gamepad and keys into one KitControls per frame. Read
 * handles the mouse first, because that updates the press ownership which Bound checks for every
 * mouse-bound action, then touches, gamepad and walking. Where sources share a field such as the
 * zoom step, the later one overwrites. Press ownership and the list of dragging fingers last
 * between frames until Release clears them.
 */
#include "engine/kit/ControlReader.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace vantage {

namespace {

constexpr Key kWeaponKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                               Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};

// A resting stick is rarely at exactly zero; below this it does not turn the view.
constexpr float kStickDeadZone = 0.15f;

float StickAxis(GamepadAxis axis) {
    const float v = Input::GetGamepadAxis(axis);
    // Values outside the dead zone pass unscaled: 0.14 gives 0, while 0.15 stays 0.15.
    return std::abs(v) < kStickDeadZone ? 0.0f : v;
}

}  // namespace

bool ControlReader::OverWidget(const Vec2& p) const {
    UiSystem* ui = UiSystem::Find();
    return ui && ui->IsPointerOverWidget(p.x, p.y);
}

void ControlReader::ReadMouse(KitControls& c) {
    // Sampled before a press can lock the cursor, so the motion and buttons of the locking frame
    // are still treated as free.
    const bool locked = Input::CursorLocked();
    bool lockNow = false;
    for (int b = 0; b < int(kitPress_.size()); ++b) {
        if (!Input::GetMouseButton(b)) kitPress_[size_t(b)] = false;
        if (!Input::GetMouseButtonDown(b)) continue;
        // Ownership is settled on the frame the button goes down. A press that began on a free
        // cursor stays false while held, even though the cursor is locked from then on.
        kitPress_[size_t(b)] = locked;
        // A touch screen's pointer events are the fingers' (read below), never a lock.
        if (!locked && Input::TouchCount() == 0 && !OverWidget(Input::MousePosition())) lockNow = true;
    }
    if (lockNow) Input::SetCursorLocked(true);
    if (locked) {
        const Vec2 d = Input::MouseDelta();
        c.pointerLook = {d.x, -d.y};  // the screen's y points down
    }
    c.fireButton = Bound(Action::Fire, false, locked);
    c.zoomButton = Bound(Action::Zoom, false, locked);
    // Both steps in one frame cancel to 0.
    const int in = Bound(Action::ZoomIn, true, locked) ? 1 : 0, out = Bound(Action::ZoomOut, true, locked) ? 1 : 0;
    // On the wheel (by default) the zoom steps are the wheel's: the zoom level in the scope, the
    // weapon outside it. On keys they only step the zoom.
    (Bindings::ZoomStepsOnWheel() ? c.wheel : c.zoomStep) = in - out;
}

bool ControlReader::Bound(Action action, bool edge, bool locked) const {
    const Control control = Bindings::Of(action);
    switch (control.kind) {
        case Control::Kind::Key:
            return edge ? Input::GetKeyDown(control.key) : Input::GetKey(control.key);
        case Control::Kind::Mouse:
            // Only a press that began while the cursor was locked is the kit's.
            if (!locked || control.code < 0 || control.code >= int(kitPress_.size()) || !kitPress_[size_t(control.code)])
                return false;
            // The ownership check above covers held and edge reads alike; an edge read also needs
            // the press to be this frame's.
            return !edge || Input::GetMouseButtonDown(control.code);
        case Control::Kind::Wheel:
            // The sign of the code picks the wheel direction. `edge` plays no part, as scrolling
            // has no held state.
            return locked && (control.code > 0 ? Input::MouseScrollDelta().y > 0 : Input::MouseScrollDelta().y < 0);
        case Control::Kind::None:
            break;
    }
    return false;
}

KitControls ControlReader::Read() {
    KitControls c;
    ReadMouse(c);
    ReadTouches(c);

    c.stickLook = {StickAxis(GamepadAxis::RightX), StickAxis(GamepadAxis::RightY)};
    c.fireTrigger = Input::GetGamepadAxis(GamepadAxis::RightTrigger);
    c.zoomTrigger = Input::GetGamepadAxis(GamepadAxis::LeftTrigger);
    // The d-pad replaces a step set from bound keys, and down wins when both go down together.
    if (Input::GetGamepadButtonDown(GamepadButton::DpadUp)) c.zoomStep = 1;
    if (Input::GetGamepadButtonDown(GamepadButton::DpadDown)) c.zoomStep = -1;

    ReadMove(c);
    // Read again because ReadMouse may have locked the cursor; the button that did so is still
    // refused through kitPress_.
    const bool locked = Input::CursorLocked();
    c.reload = Bound(Action::Reload, true, locked) || Input::GetGamepadButtonDown(GamepadButton::X);
    // When several digits go down in one frame, the highest one wins.
    for (int i = 0; i < 9; ++i)
        if (Input::GetKeyDown(kWeaponKeys[i])) c.selectWeapon = i + 1;
    if (Bound(Action::NextWeapon, true, locked) || Input::GetGamepadButtonDown(GamepadButton::RightShoulder)) c.cycleWeapon = 1;
    // Checked last, so previous wins over next when both come in one frame.
    if (Bound(Action::PreviousWeapon, true, locked) || Input::GetGamepadButtonDown(GamepadButton::LeftShoulder))
        c.cycleWeapon = -1;
    return c;
}

void ControlReader::ReadMove(KitControls& c) const {
    auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
    // The player's bound keys (W A S D unless rebound), and the arrows always.
    const bool locked = Input::CursorLocked();
    auto bound = [&, this](Action a, Key arrow) { return Bound(a, false, locked) || Input::GetKey(arrow); };
    Vec2 keys{0};
    if (bound(Action::MoveRight, Key::Right)) keys.x += 1;
    if (bound(Action::MoveLeft, Key::Left)) keys.x -= 1;
    if (bound(Action::MoveForward, Key::Up)) keys.y += 1;
    if (bound(Action::MoveBack, Key::Down)) keys.y -= 1;
    const Vec2 stick{StickAxis(GamepadAxis::LeftX), StickAxis(GamepadAxis::LeftY)};
    // The clamp is per axis: a key's 1 plus the stick's 0.5 gives 1, but two keys still give the
    // diagonal (1, 1), longer than 1.
    c.move = glm::clamp(keys + stick, Vec2(-1), Vec2(1));
    c.run = held(Key::LeftShift, Key::RightShift) || Input::GetGamepadButton(GamepadButton::LeftStick);
}

void ControlReader::ReadTouches(KitControls& c) {
    for (const Touch& t : Input::Touches()) {
        const bool tracked = std::find(lookTouches_.begin(), lookTouches_.end(), t.id) != lookTouches_.end();
        switch (t.phase) {
            case TouchPhase::Began:
                // A finger that begins over a widget is never listed, so sliding off it later does
                // not turn the view.
                if (!tracked && !OverWidget(t.position)) lookTouches_.push_back(t.id);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Y is flipped as for the mouse, and several dragging fingers add up.
                if (tracked) c.touchLook += Vec2(t.deltaPosition.x, -t.deltaPosition.y);
                break;
            case TouchPhase::Ended:
                // The last stretch of motion still counts before the finger is forgotten.
                if (tracked) c.touchLook += Vec2(t.deltaPosition.x, -t.deltaPosition.y);
                std::erase(lookTouches_, t.id);
                break;
        }
    }
    // Fingers the input system no longer reports are gone.
    std::erase_if(lookTouches_, [](int64_t id) {
        // Catches fingers that vanished without an Ended phase; a stale id would make a later
        // finger with the same id count as tracked from its start.
        const auto& all = Input::Touches();
        return std::none_of(all.begin(), all.end(), [id](const Touch& t) { return t.id == id; });
    });
}

// A button or finger still down across this call stays ignored when reading resumes, since only a
// new press or touch is taken up.
void ControlReader::Release() {
    lookTouches_.clear();
    kitPress_.fill(false);
    Input::SetCursorLocked(false);
}

}  // namespace vantage
