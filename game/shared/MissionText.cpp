/*
 * Formats a mission's countdown and kill label as strings, and switches a pair of panels on and
 * off through their handles.
 */
#include "game/shared/MissionText.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"

namespace mission_text {

namespace {
constexpr float kRedSeconds = 10;

void Show(const vantage::ObjectHandle& h, bool shown) {
    // A handle that yields no object is skipped, so a mode may leave a panel unset.
    if (vantage::GameObject* o = h.Get()) o->SetActive(shown);
}
}  // namespace

Countdown CountdownOf(float remaining) {
    Countdown c;
    // Both casts cut the fraction off: 75.9 gives 1 minute and 15 seconds, shown as "01:15".
    c.min = int(remaining / 60);
    c.sec = int(std::fmod(remaining, 60.0f));
    c.text = fmt::format("{:02}:{:02}", c.min, c.sec);
    // The test reads the uncut seconds, so 10.4 shows "00:10" still uncoloured and turns red at
    // 10.0.
    if (remaining <= kRedSeconds) c.text = "<color=red>" + c.text + "</color>";
    return c;
}

std::string KillsText(int kills, int target) { return fmt::format("{:02}/{:02}", kills, target); }

bool ShownNow(const vantage::ObjectHandle& object) {
    const vantage::GameObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

void SwitchPanels(const vantage::ObjectHandle& panel, const vantage::ObjectHandle& activePanel, bool state) {
    Show(panel, !state);
    Show(activePanel, state);
}

}  // namespace mission_text
