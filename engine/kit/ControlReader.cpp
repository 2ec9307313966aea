#include "engine/kit/ControlReader.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace vantage {

namespace {

constexpr Key kWeaponKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                               Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A resting stick is rarely at exactly zero; below this it does not turn the view.
constexpr float kStickDeadZone = 0.15f;

float StickAxis(GamepadAxis axis) {
    const float v = Input::GetGamepadAxis(axis);
    return std::abs(v) < kStickDeadZone ? 0.0f : v;
}

}  // namespace

bool ControlReader::OverWidget(const Vec2& p) const {
    UiSystem* ui = UiSystem::Find();
    return ui && ui->IsPointerOverWidget(p.x, p.y);
}

void ControlReader::ReadMouse(KitControls& c) {
    const bool locked = Input::CursorLocked();
    bool lockNow = false;
    for (int b = 0; b < int(kitPress_.size()); ++b) {
        if (!Input::GetMouseButton(b)) kitPress_[size_t(b)] = false;
        if (!Input::GetMouseButtonDown(b)) continue;
        kitPress_[size_t(b)] = locked;
        // A touch screen's pointer events are the fingers' (read below), never a lock.
        if (!locked && Input::TouchCount() == 0 && !OverWidget(Input::MousePosition())) lockNow = true;
    }
    if (lockNow) Input::SetCursorLocked(true);
    if (!locked) return;
    const Vec2 d = Input::MouseDelta();
    c.pointerLook = {d.x, -d.y};  // the screen's y points down
    c.fireButton = kitPress_[0];
    c.zoomButton = kitPress_[1];
    c.wheel = Sign(Input::MouseScrollDelta().y);
}

KitControls ControlReader::Read() {
    KitControls c;
    ReadMouse(c);
    ReadTouches(c);

    c.stickLook = {StickAxis(GamepadAxis::RightX), StickAxis(GamepadAxis::RightY)};
    c.fireTrigger = Input::GetGamepadAxis(GamepadAxis::RightTrigger);
    c.zoomTrigger = Input::GetGamepadAxis(GamepadAxis::LeftTrigger);
    if (Input::GetGamepadButtonDown(GamepadButton::DpadUp)) c.zoomStep = 1;
    if (Input::GetGamepadButtonDown(GamepadButton::DpadDown)) c.zoomStep = -1;

    ReadMove(c);
    c.reload = Input::GetKeyDown(Key::R) || Input::GetGamepadButtonDown(GamepadButton::X);
    for (int i = 0; i < 9; ++i)
        if (Input::GetKeyDown(kWeaponKeys[i])) c.selectWeapon = i + 1;
    if (Input::GetKeyDown(Key::E) || Input::GetGamepadButtonDown(GamepadButton::RightShoulder)) c.cycleWeapon = 1;
    if (Input::GetKeyDown(Key::Q) || Input::GetGamepadButtonDown(GamepadButton::LeftShoulder)) c.cycleWeapon = -1;
    return c;
}

void ControlReader::ReadMove(KitControls& c) {
    auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
    Vec2 keys{0};
    if (held(Key::D, Key::Right)) keys.x += 1;
    if (held(Key::A, Key::Left)) keys.x -= 1;
    if (held(Key::W, Key::Up)) keys.y += 1;
    if (held(Key::S, Key::Down)) keys.y -= 1;
    const Vec2 stick{StickAxis(GamepadAxis::LeftX), StickAxis(GamepadAxis::LeftY)};
    c.move = glm::clamp(keys + stick, Vec2(-1), Vec2(1));
    c.run = held(Key::LeftShift, Key::RightShift) || Input::GetGamepadButton(GamepadButton::LeftStick);
}

void ControlReader::ReadTouches(KitControls& c) {
    for (const Touch& t : Input::Touches()) {
        const bool tracked = std::find(lookTouches_.begin(), lookTouches_.end(), t.id) != lookTouches_.end();
        switch (t.phase) {
            case TouchPhase::Began:
                if (!tracked && !OverWidget(t.position)) lookTouches_.push_back(t.id);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (tracked) c.touchLook += Vec2(t.deltaPosition.x, -t.deltaPosition.y);
                break;
            case TouchPhase::Ended:
                if (tracked) c.touchLook += Vec2(t.deltaPosition.x, -t.deltaPosition.y);
                std::erase(lookTouches_, t.id);
                break;
        }
    }
    // Fingers the input system no longer reports are gone.
    std::erase_if(lookTouches_, [](int64_t id) {
        const auto& all = Input::Touches();
        return std::none_of(all.begin(), all.end(), [id](const Touch& t) { return t.id == id; });
    });
}

void ControlReader::Release() {
    lookTouches_.clear();
    kitPress_.fill(false);
    Input::SetCursorLocked(false);
}

}  // namespace vantage
