#pragma once
// The gamepad, read through SDL's game controller mapping (so every pad has the same layout).
#include <optional>
#include <string_view>

namespace vantage {

/// Sticks are -1..1 with +X right and +Y up (pushed away from the player); triggers are 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

constexpr int kGamepadAxisCount = int(GamepadAxis::Count);
constexpr int kGamepadButtonCount = int(GamepadButton::Count);

std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlAxis);
int SdlAxisOf(GamepadAxis axis);
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlButton);
int SdlButtonOf(GamepadButton button);

std::string_view GamepadAxisName(GamepadAxis axis);
std::string_view GamepadButtonName(GamepadButton button);
/// By name, ignoring case: "LeftTrigger", "RightX", ... and "A", "Start", "DpadUp", ...
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);

}  // namespace vantage
