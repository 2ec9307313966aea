#pragma once
// What the player is pressing, built from SDL events (real or scripted) one frame at a time.
// Positions are window pixels with the origin at the top-left corner and y pointing down.
#include <SDL_events.h>

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/ButtonEdges.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace vantage {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t id = 0;           // stays the same while the finger is down
    Vec2 position{0, 0};      // pixels, top-left origin
    Vec2 deltaPosition{0, 0}; // pixels moved this frame
    TouchPhase phase = TouchPhase::Began;
};

constexpr int kMouseButtonCount = 5;  // 0 left, 1 right, 2 middle, 3 and 4 the side buttons (X1, X2)

class InputState {
public:
    /// Starts a frame: last frame's edges, deltas, text and ended touches are cleared.
    void BeginFrame();
    void Apply(const SDL_Event& event);
    /// The window's size in pixels (touch positions arrive as fractions of it).
    void SetScreenSize(int width, int height);
    Vec2 ScreenSize() const { return screen_; }

    bool GetKey(Key k) const { return keys_.Held(int(k)); }
    bool GetKeyDown(Key k) const { return keys_.Down(int(k)) && !usedKeys_[size_t(k)]; }
    bool GetKeyUp(Key k) const { return keys_.Up(int(k)); }
    bool AnyKey() const { return keys_.AnyHeld(); }
    bool AnyKeyDown() const { return keys_.AnyDown(); }

    bool GetMouseButton(int b) const { return mouse_.Held(b); }
    bool GetMouseButtonDown(int b) const { return mouse_.Down(b); }
    bool GetMouseButtonUp(int b) const { return mouse_.Up(b); }
    Vec2 MousePosition() const { return mousePosition_; }
    Vec2 MouseDelta() const { return mouseDelta_; }
    /// Wheel steps this frame; +y is away from the player (scroll up), +x is right.
    Vec2 MouseScrollDelta() const { return scroll_; }

    const std::vector<Touch>& Touches() const { return touches_; }

    bool GamepadConnected() const { return !pads_.empty(); }
    float GetGamepadAxis(GamepadAxis a) const { return axes_[size_t(a)]; }
    bool GetGamepadButton(GamepadButton b) const { return padButtons_.Held(int(b)); }
    bool GetGamepadButtonDown(GamepadButton b) const {
        return padButtons_.Down(int(b)) && !usedPadButtons_[size_t(b)];
    }

    /// Takes this frame's press of a key (or pad button) for the caller: from now until the
    /// frame ends GetKeyDown answers false for it, so one press does one thing (Escape that
    /// closes an ad does not also resume the game).
    void UseKeyDown(Key k) { usedKeys_.set(size_t(k)); }
    void UseGamepadButtonDown(GamepadButton b) { usedPadButtons_.set(size_t(b)); }

    /// A finger has touched the screen since the program started (touch controls show then).
    bool TouchSeen() const { return touchSeen_; }
    /// The window lost the keyboard focus, or was minimised or hidden, this frame.
    bool FocusLost() const { return focusLost_; }
    bool GetGamepadButtonUp(GamepadButton b) const { return padButtons_.Up(int(b)); }

    /// Escape, the system back key or the pad's back button went down this frame.
    bool BackPressed() const;
    /// Text typed this frame (UTF-8).
    const std::string& InputString() const { return text_; }

private:
    void ApplyTouch(const SDL_TouchFingerEvent& e, Uint32 type);
    void ReleaseEverything();
    Touch* FindTouch(int64_t id);

    ButtonEdges<kKeyCount> keys_;
    ButtonEdges<kMouseButtonCount> mouse_;
    ButtonEdges<kGamepadButtonCount> padButtons_;
    Vec2 mousePosition_{0, 0}, mouseDelta_{0, 0}, scroll_{0, 0};
    Vec2 screen_{1280, 720};
    std::vector<Touch> touches_;
    std::vector<int64_t> touchesEndingNextFrame_;
    float axes_[kGamepadAxisCount] = {};
    std::vector<SDL_JoystickID> pads_;
    std::string text_;
    std::bitset<kKeyCount> usedKeys_;
    std::bitset<kGamepadButtonCount> usedPadButtons_;
    bool touchSeen_ = false;
    bool focusLost_ = false;
};

}  // namespace vantage
