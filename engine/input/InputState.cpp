/*
 * Turns a stream of SDL events into per-frame input state. BeginFrame drops what belongs to the
 * last frame, then Apply folds in each event, handing finger events to ApplyTouch. Held buttons,
 * the mouse position, axes and live touches carry over between frames, while deltas, text, used
 * marks and the focus flag start again. BeginFrame therefore has to run before a frame's first
 * Apply, or two frames' movement would add up and used presses would stay blocked.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace vantage {

namespace {

int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// Scales a raw SDL axis to -1..1. The raw range is lopsided: 32767 gives 1, but -32768 gives about
// -1.00003, which the clamp brings back to -1.
float AxisValue(GamepadAxis axis, Sint16 raw) {
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger: return std::max(0.0f, v);
        case GamepadAxis::LeftY:
        case GamepadAxis::RightY: return -v;  // SDL's y points down; ours points up
        default: return v;
    }
}

}  // namespace

void InputState::BeginFrame() {
    keys_.BeginFrame();
    mouse_.BeginFrame();
    padButtons_.BeginFrame();
    mouseDelta_ = {0, 0};
    scroll_ = {0, 0};
    text_.clear();
    usedKeys_.reset();
    usedPadButtons_.reset();
    focusLost_ = false;
    // Ended touches are erased before the pending ones below are marked Ended. The other way
    // round, a quick tap would vanish without its Ended phase being seen: it is Began in frame N,
    // Ended in N+1 and gone in N+2.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A finger that went down and up inside one frame began last frame and ends in this one.
    for (int64_t id : touchesEndingNextFrame_)
        if (Touch* t = FindTouch(id)) t->phase = TouchPhase::Ended;
    touchesEndingNextFrame_.clear();
}

void InputState::SetScreenSize(int width, int height) {
    // Sizes of zero or less are ignored, so touch positions keep scaling by the last usable size.
    if (width > 0 && height > 0) screen_ = {float(width), float(height)};
}

Touch* InputState::FindTouch(int64_t id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void InputState::ApplyTouch(const SDL_TouchFingerEvent& e, Uint32 type) {
    const Vec2 position{e.x * screen_.x, e.y * screen_.y};
    Touch* t = FindTouch(int64_t(e.fingerId));
    if (type == SDL_FINGERDOWN) {
        // One entry per finger id: a second down for a live touch is dropped, and an entry that
        // ended this frame is reused rather than joined by a twin.
        if (t && t->phase != TouchPhase::Ended) return;  // already down
        if (t) *t = Touch{};  // the same finger again after ending this frame
        else t = &touches_.emplace_back();
        t->id = int64_t(e.fingerId);
        t->position = position;
        t->phase = TouchPhase::Began;
        return;
    }
    if (!t || t->phase == TouchPhase::Ended) return;
    // Adds up, as several motions can arrive in one frame: moves of 3 and 4 pixels give 7. The old
    // position is needed here, so it is overwritten afterwards.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (type == SDL_FINGERMOTION) {
        // Began wins over Moved for the whole first frame, so code looking for new touches still
        // sees a finger that lands and slides at once.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    } else if (t->phase == TouchPhase::Began) {
        touchesEndingNextFrame_.push_back(t->id);
    } else {
        t->phase = TouchPhase::Ended;
    }
}

void InputState::ReleaseEverything() {
    keys_.ReleaseAll();
    mouse_.ReleaseAll();
    padButtons_.ReleaseAll();
}

void InputState::Apply(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends more downs for a held key; just the first is a press.
            if (e.key.repeat) break;
            auto key = KeyFromScancode(e.key.keysym.scancode);
            if (!key) break;
            if (e.type == SDL_KEYDOWN) keys_.Press(int(*key));
            else keys_.Release(int(*key));
            break;
        }
        case SDL_MOUSEMOTION:
            mousePosition_ = {float(e.motion.x), float(e.motion.y)};
            mouseDelta_ += Vec2(float(e.motion.xrel), float(e.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mousePosition_ = {float(e.button.x), float(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN) mouse_.Press(MouseButtonIndex(e.button.button));
            else mouse_.Release(MouseButtonIndex(e.button.button));
            break;
        case SDL_MOUSEWHEEL: {
            // Flipped wheels report reversed signs; undoing that keeps +y away from the player.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scroll_ += Vec2(float(e.wheel.x), float(e.wheel.y)) * flip;
            break;
        }
        case SDL_TEXTINPUT:
            text_ += e.text.text;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            touchSeen_ = true;
            ApplyTouch(e.tfinger, e.type);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (std::find(pads_.begin(), pads_.end(), e.cdevice.which) == pads_.end()) pads_.push_back(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase(pads_, e.cdevice.which);
            // Pads share one set of buttons and axes, so these are reset once the last pad has
            // gone. Otherwise a stick held while unplugging would stay deflected.
            if (pads_.empty()) {
                padButtons_.ReleaseAll();
                std::fill(std::begin(axes_), std::end(axes_), 0.0f);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = GamepadAxisFromSdl(e.caxis.axis)) axes_[size_t(*axis)] = AxisValue(*axis, e.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = GamepadButtonFromSdl(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN) padButtons_.Press(int(*button));
                else padButtons_.Release(int(*button));
            }
            break;
        case SDL_WINDOWEVENT:
            // Keys released while another window has focus never reach us: let go of all of them.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                ReleaseEverything();
                focusLost_ = true;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(e.window.data1, e.window.data2);
            break;
        default:
            break;
    }
}

bool InputState::BackPressed() const {
    return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back) || GetGamepadButtonDown(GamepadButton::Back);
}

}  // namespace vantage
