/*
 * Checks the lookup tables that link keys, gamepad axes and gamepad buttons to their names and SDL
 * codes. Nothing here needs an input system or a frame, since the conversions are plain functions.
 * Loops over whole enums catch an entry missing from either direction of a mapping, and single
 * cases cover aliases and rejected input.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

using namespace vantage;

TEST(KeyNames, EveryKeyRoundTripsThroughItsNameAndScancode) {
    // Starts at 1, so the value 0 is left out of the round trip; the name "None" is likewise
    // rejected by ParseKey below.
    for (int i = 1; i < kKeyCount; ++i) {
        const Key key = Key(i);
        EXPECT_EQ(ParseKey(KeyName(key)), key) << KeyName(key);
        EXPECT_EQ(KeyFromScancode(ScancodeOf(key)), key) << KeyName(key);
        EXPECT_NE(KeycodeOf(key), SDLK_UNKNOWN) << KeyName(key);
    }
}

TEST(KeyNames, ScriptsMayUseShortNamesAndAliases) {
    struct Case { const char* text; Key key; };
    const Case cases[] = {
        {"w", Key::W},          {"Z", Key::Z},           {"7", Key::Digit7},      {"space", Key::Space},
        {"Esc", Key::Escape},   {"ESCAPE", Key::Escape}, {"Return", Key::Enter},  {"shift", Key::LeftShift},
        {"Right Shift", Key::RightShift}, {"ctrl", Key::LeftControl}, {"left_ctrl", Key::LeftControl},
        {"up arrow", Key::Up},  {"f12", Key::F12},       {"F1", Key::F1},         {"tab", Key::Tab},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseKey(c.text), c.key) << c.text;
    // A near miss must fail as a whole: "shiftt" may not match by its prefix, nor "ab" by its
    // first letter.
    for (const char* bad : {"", "F13", "shiftt", "ab", "None"}) EXPECT_FALSE(ParseKey(bad)) << bad;
}

TEST(KeyNames, LettersKeepTheirPlaceAndUsKeycodes) {
    EXPECT_EQ(ScancodeOf(Key::W), SDL_SCANCODE_W);
    EXPECT_EQ(KeycodeOf(Key::W), SDLK_w);
    EXPECT_EQ(KeycodeOf(Key::Digit0), SDLK_0);
    // Several scancodes may share a key, so the mapping is only sure to round-trip when it starts
    // from the key.
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_KP_ENTER), Key::Enter);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_KP_5), Key::Keypad5);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_GRAVE), Key::Backquote);
    EXPECT_FALSE(KeyFromScancode(SDL_SCANCODE_NUMLOCKCLEAR)) << "a key the game does not use";
    // Values below and above SDL's scancode range must give an empty result, not index a table.
    EXPECT_FALSE(KeyFromScancode(-3));
    EXPECT_FALSE(KeyFromScancode(100000));
}

TEST(GamepadNames, AxesAndButtonsRoundTrip) {
    for (int i = 0; i < kGamepadAxisCount; ++i) {
        const auto axis = GamepadAxis(i);
        EXPECT_EQ(ParseGamepadAxis(GamepadAxisName(axis)), axis);
        EXPECT_EQ(GamepadAxisFromSdl(SdlAxisOf(axis)), axis);
    }
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        const auto button = GamepadButton(i);
        EXPECT_EQ(ParseGamepadButton(GamepadButtonName(button)), button);
        EXPECT_EQ(GamepadButtonFromSdl(SdlButtonOf(button)), button);
    }
    EXPECT_EQ(ParseGamepadAxis("righttrigger"), GamepadAxis::RightTrigger);
    EXPECT_EQ(ParseGamepadButton("start"), GamepadButton::Start);
    EXPECT_FALSE(ParseGamepadButton("Z"));
    EXPECT_EQ(SdlAxisOf(GamepadAxis::RightTrigger), SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
}
