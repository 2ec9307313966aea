#pragma once
// The pieces every mission mode shows the same way: its countdown, its kill label and its panel
// switch.
#include <string>

#include "engine/core/Handle.h"

namespace mission_text {

struct Countdown {
    int min = 0;  // whole minutes
    int sec = 0;  // whole seconds modulo 60
    std::string text;
};

/// `remaining` seconds as "{0:00}:{1:00}" (fractions dropped), wrapped in "<color=red>" and
/// "</color>" at 10 seconds or less.
Countdown CountdownOf(float remaining);

/// Kills and target, each with at least two digits, joined by "/": 3 of 5 is "03/05".
std::string KillsText(int kills, int target);

/// The object is there and active in the hierarchy (a panel on screen now).
bool ShownNow(const vantage::ObjectHandle& object);

/// The panel switch: `panel` shown as the opposite of `state`, `activePanel` as `state`.
void SwitchPanels(const vantage::ObjectHandle& panel, const vantage::ObjectHandle& activePanel, bool state);

}  // namespace mission_text
