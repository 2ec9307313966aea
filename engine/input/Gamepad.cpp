/*
 * Converts pad axes and buttons between the engine's enums, SDL's game controller values and their
 * names. Each table is indexed by enum value, so going from an enum is a direct lookup, while
 * going from an SDL value or a name scans the rows and returns the matching index as the enum. No
 * device is read here and no state is kept.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace vantage {

namespace {

struct AxisInfo { const char* name; SDL_GameControllerAxis sdl; };
// Row order must follow GamepadAxis.
const AxisInfo kAxes[] = {
    {"LeftX", SDL_CONTROLLER_AXIS_LEFTX},   {"LeftY", SDL_CONTROLLER_AXIS_LEFTY},
    {"RightX", SDL_CONTROLLER_AXIS_RIGHTX}, {"RightY", SDL_CONTROLLER_AXIS_RIGHTY},
    {"LeftTrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT}, {"RightTrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
};
// Catches a missing or extra row, but not rows in the wrong order.
static_assert(std::size(kAxes) == size_t(GamepadAxis::Count));

struct ButtonInfo { const char* name; SDL_GameControllerButton sdl; };
// Row order must follow GamepadButton, since the index is cast straight to it.
const ButtonInfo kButtons[] = {
    {"A", SDL_CONTROLLER_BUTTON_A},
    {"B", SDL_CONTROLLER_BUTTON_B},
    {"X", SDL_CONTROLLER_BUTTON_X},
    {"Y", SDL_CONTROLLER_BUTTON_Y},
    {"Back", SDL_CONTROLLER_BUTTON_BACK},
    {"Start", SDL_CONTROLLER_BUTTON_START},
    {"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"LeftStick", SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {"RightStick", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
static_assert(std::size(kButtons) == size_t(GamepadButton::Count));

bool SameName(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both strings with one counter.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

// An SDL value without a row, such as SDL's invalid axis -1, gives nullopt.
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlAxis) {
    for (size_t i = 0; i < std::size(kAxes); ++i)
        if (kAxes[i].sdl == sdlAxis) return GamepadAxis(i);
    return std::nullopt;
}
// `axis` must be a real axis: Count would index past the table.
int SdlAxisOf(GamepadAxis axis) { return kAxes[size_t(axis)].sdl; }

// SDL knows more buttons than the table, the guide button for one; those give nullopt.
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlButton) {
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (kButtons[i].sdl == sdlButton) return GamepadButton(i);
    return std::nullopt;
}
int SdlButtonOf(GamepadButton button) { return kButtons[size_t(button)].sdl; }

std::string_view GamepadAxisName(GamepadAxis axis) { return kAxes[size_t(axis)].name; }
std::string_view GamepadButtonName(GamepadButton button) { return kButtons[size_t(button)].name; }

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
    for (size_t i = 0; i < std::size(kAxes); ++i)
        if (SameName(name, kAxes[i].name)) return GamepadAxis(i);
    return std::nullopt;
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (SameName(name, kButtons[i].name)) return GamepadButton(i);
    return std::nullopt;
}

}  // namespace vantage
