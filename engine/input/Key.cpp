/*
 * Translates between the engine's keys, SDL's scancodes and keycodes, and readable names, with one
 * table as the main source. Lookups by key index the table directly, lookups by scancode go
 * through a reverse array built from it, and parsing by name walks it after trying single
 * characters and aliases. A new key needs a row at the same position as its enum value.
 */
#include "engine/input/Key.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string>

namespace vantage {

namespace {

struct KeyInfo {
    Key key;
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    const char* hint = nullptr;  // what a hint shows, where the name is not it ("Esc", ";")
};

// The keycode is worked out from the letter's distance to 'A', since SDL names its letter keycodes
// in lower case: for C that is SDLK_a + 2, which is SDLK_c.
#define LETTER(c) {Key::c, #c, SDL_SCANCODE_##c, SDLK_a + (#c[0] - 'A')}
#define DIGIT(n) {Key::Digit##n, "Digit" #n, SDL_SCANCODE_##n, SDLK_##n}
#define FKEY(n) {Key::F##n, "F" #n, SDL_SCANCODE_F##n, SDLK_F##n}
#define KEYPAD(n) {Key::Keypad##n, "Keypad" #n, SDL_SCANCODE_KP_##n, SDLK_KP_##n}

// Rows must stand in the order of the enum, because Info uses the key's value as the index. The
// assertion below checks just the number of rows, so two swapped rows would compile and give both
// keys the wrong names and codes.
const KeyInfo kKeys[] = {
    {Key::None, "None", SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN},
    LETTER(A), LETTER(B), LETTER(C), LETTER(D), LETTER(E), LETTER(F), LETTER(G), LETTER(H), LETTER(I),
    LETTER(J), LETTER(K), LETTER(L), LETTER(M), LETTER(N), LETTER(O), LETTER(P), LETTER(Q), LETTER(R),
    LETTER(S), LETTER(T), LETTER(U), LETTER(V), LETTER(W), LETTER(X), LETTER(Y), LETTER(Z),
    DIGIT(0), DIGIT(1), DIGIT(2), DIGIT(3), DIGIT(4), DIGIT(5), DIGIT(6), DIGIT(7), DIGIT(8), DIGIT(9),
    {Key::Space, "Space", SDL_SCANCODE_SPACE, SDLK_SPACE},
    {Key::Escape, "Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, "Esc"},
    {Key::Enter, "Enter", SDL_SCANCODE_RETURN, SDLK_RETURN},
    {Key::Tab, "Tab", SDL_SCANCODE_TAB, SDLK_TAB},
    {Key::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
    {Key::Delete, "Delete", SDL_SCANCODE_DELETE, SDLK_DELETE},
    {Key::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT},
    {Key::RightShift, "RightShift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT},
    {Key::LeftControl, "LeftControl", SDL_SCANCODE_LCTRL, SDLK_LCTRL},
    {Key::RightControl, "RightControl", SDL_SCANCODE_RCTRL, SDLK_RCTRL},
    {Key::LeftAlt, "LeftAlt", SDL_SCANCODE_LALT, SDLK_LALT},
    {Key::RightAlt, "RightAlt", SDL_SCANCODE_RALT, SDLK_RALT},
    {Key::Up, "Up", SDL_SCANCODE_UP, SDLK_UP},
    {Key::Down, "Down", SDL_SCANCODE_DOWN, SDLK_DOWN},
    {Key::Left, "Left", SDL_SCANCODE_LEFT, SDLK_LEFT},
    {Key::Right, "Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT},
    FKEY(1), FKEY(2), FKEY(3), FKEY(4), FKEY(5), FKEY(6), FKEY(7), FKEY(8), FKEY(9), FKEY(10), FKEY(11), FKEY(12),
    KEYPAD(0), KEYPAD(1), KEYPAD(2), KEYPAD(3), KEYPAD(4), KEYPAD(5), KEYPAD(6), KEYPAD(7), KEYPAD(8), KEYPAD(9),
    {Key::KeypadPeriod, "KeypadPeriod", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, "Keypad ."},
    {Key::KeypadPlus, "KeypadPlus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, "Keypad +"},
    {Key::KeypadMinus, "KeypadMinus", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, "Keypad -"},
    {Key::KeypadMultiply, "KeypadMultiply", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, "Keypad *"},
    {Key::KeypadDivide, "KeypadDivide", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, "Keypad /"},
    {Key::Minus, "Minus", SDL_SCANCODE_MINUS, SDLK_MINUS, "-"},
    {Key::Equals, "Equals", SDL_SCANCODE_EQUALS, SDLK_EQUALS, "="},
    {Key::LeftBracket, "LeftBracket", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, "["},
    {Key::RightBracket, "RightBracket", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, "]"},
    {Key::Backslash, "Backslash", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, "\\"},
    {Key::Semicolon, "Semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, ";"},
    {Key::Apostrophe, "Apostrophe", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, "'"},
    {Key::Backquote, "Backquote", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, "`"},
    {Key::Comma, "Comma", SDL_SCANCODE_COMMA, SDLK_COMMA, ","},
    {Key::Period, "Period", SDL_SCANCODE_PERIOD, SDLK_PERIOD, "."},
    {Key::Slash, "Slash", SDL_SCANCODE_SLASH, SDLK_SLASH, "/"},
    {Key::Insert, "Insert", SDL_SCANCODE_INSERT, SDLK_INSERT},
    {Key::Home, "Home", SDL_SCANCODE_HOME, SDLK_HOME},
    {Key::End, "End", SDL_SCANCODE_END, SDLK_END},
    {Key::PageUp, "PageUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP},
    {Key::PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN},
    {Key::Back, "Back", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK},
};

#undef LETTER
#undef DIGIT
#undef FKEY
#undef KEYPAD

static_assert(std::size(kKeys) == size_t(Key::Count), "every key needs its row");

// A value past the table, such as Key::Count, gets the None row instead of reading out of bounds.
const KeyInfo& Info(Key key) { return kKeys[size_t(key) < std::size(kKeys) ? size_t(key) : 0]; }

// Drops spaces, underscores and hyphens and lowers the case, so "Page_Up", "page up" and "PageUp"
// all become "pageup". The cast is needed because tolower is undefined for negative char values.
std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_' && c != '-') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Key> KeyFromScancode(int scancode) {
    // Scancodes are sparse and small; a table built once answers each event directly.
    static const auto table = [] {
        std::array<Key, SDL_NUM_SCANCODES> t{};
        for (const KeyInfo& k : kKeys) t[size_t(k.scancode)] = k.key;
        // The keypad's enter shares Key::Enter, which has one row; the way back through ScancodeOf
        // gives the main Return key.
        t[SDL_SCANCODE_KP_ENTER] = Key::Enter;
        return t;
    }();
    // The range test comes first and guards the index. Unlisted scancodes hold None from the
    // value-initialised array and come out as nullopt.
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES || table[size_t(scancode)] == Key::None) return std::nullopt;
    return table[size_t(scancode)];
}

int ScancodeOf(Key key) { return Info(key).scancode; }
int KeycodeOf(Key key) { return Info(key).keycode; }
std::string_view KeyName(Key key) { return Info(key).name; }

std::string KeyLabel(Key key) {
    const std::string_view name = Info(key).name;
    // Without this, "Digit7" would come out as "Digit 7" rather than "7".
    if (name.starts_with("Digit")) return std::string(name.substr(5));
    std::string out;  // "LeftShift" -> "Left Shift", "Keypad5" -> "Keypad 5"
    for (size_t i = 0; i < name.size(); ++i) {
        const bool word = std::isupper(uint8_t(name[i])) || std::isdigit(uint8_t(name[i]));
        // A space goes in only where a lower-case letter meets a capital or digit, so "F10" stays
        // whole: before the 1 stands a capital, before the 0 a digit.
        if (i > 0 && word && std::islower(uint8_t(name[i - 1]))) out += ' ';
        out += name[i];
    }
    return out;
}

std::string KeyHintName(Key key) {
    if (const char* hint = Info(key).hint) return hint;
    return KeyLabel(key);
}

std::optional<Key> ParseKey(std::string_view name) {
    const std::string n = Folded(name);
    // A name made only of dropped characters ends here too, so "-" gives nullopt, not Minus.
    if (n.empty()) return std::nullopt;
    // Relies on A to Z, and on the next line Digit0 to Digit9, being consecutive in the enum: "c"
    // gives A + 2 and "7" gives Digit0 + 7.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return Key(int(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return Key(int(Key::Digit0) + (n[0] - '0'));
    // Aliases are written already folded, since they are compared with the folded name as they
    // are; one with a capital or a space could not match.
    static const std::pair<const char*, Key> aliases[] = {
        {"esc", Key::Escape},          {"return", Key::Enter},        {"shift", Key::LeftShift},
        {"lshift", Key::LeftShift},    {"rshift", Key::RightShift},   {"ctrl", Key::LeftControl},
        {"control", Key::LeftControl}, {"lctrl", Key::LeftControl},   {"rctrl", Key::RightControl},
        {"leftctrl", Key::LeftControl}, {"rightctrl", Key::RightControl}, {"alt", Key::LeftAlt},
        {"uparrow", Key::Up},          {"downarrow", Key::Down},      {"leftarrow", Key::Left},
        {"rightarrow", Key::Right},    {"del", Key::Delete},          {"spacebar", Key::Space},
        {"grave", Key::Backquote},     {"pgup", Key::PageUp},         {"pgdn", Key::PageDown},
        {"ins", Key::Insert},
    };
    for (const auto& [alias, key] : aliases)
        if (n == alias) return key;
    // KeyLabel's spaced forms match as well, as "Left Shift" folds to the same text as
    // "LeftShift". "None" is skipped, so it counts as unknown.
    for (const KeyInfo& k : kKeys)
        if (k.key != Key::None && n == Folded(k.name)) return k.key;
    return std::nullopt;
}

}  // namespace vantage
