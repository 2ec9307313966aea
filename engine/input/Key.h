#pragma once
// Keys by their physical position (named as on a US keyboard), so movement keys stay put on
// any layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantage {

enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Escape, Enter, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Backquote, Comma, Period, Slash,
    Insert, Home, End, PageUp, PageDown,
    Back,  // the system back key (Android's back, a keyboard's browser-back)
    Count
};

constexpr int kKeyCount = int(Key::Count);

/// The key at an SDL scancode, or nullopt for keys the game does not use.
std::optional<Key> KeyFromScancode(int scancode);
/// The SDL scancode of a key (0 for None).
int ScancodeOf(Key key);
/// The SDL key code of a key on a US layout (what a real keyboard reports with it).
int KeycodeOf(Key key);
/// "A", "Digit1", "Space", "LeftShift", "F5", ...
std::string_view KeyName(Key key);
/// How the key screen names a key: "R", "7", "Escape", "Left Shift", "Keypad 5", "Keypad Plus".
std::string KeyLabel(Key key);
/// How an on-screen hint names a key: "R", "Esc", "7", "Left Shift", "Keypad 5", "Keypad +", ";".
std::string KeyHintName(Key key);
/// A key by name, ignoring case: every KeyName, a single letter or digit ("a", "7"), and the
/// usual aliases ("Esc", "Return", "Shift", "Ctrl", "Alt", "Up Arrow"...).
std::optional<Key> ParseKey(std::string_view name);

}  // namespace vantage
