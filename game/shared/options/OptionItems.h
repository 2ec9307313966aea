#pragma once
// The options screen's rows, one per player option: a slider with its range and the number it
// shows, or a list of choices stepped with the row's arrows. Rows name their option by id
// ("mouseSensitivity", "displayMode", ...); every change goes through OptionsStore::Edit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Window.h"
#include "engine/services/PlayerOptions.h"

namespace options_screen {

struct OptionItem {
    enum class Kind { Slider, Choice };
    const char* id;
    Kind kind;
    /// Slider: the range in the option's own units.
    float min = 0, max = 1;
    float (*get)(const vantage::PlayerOptions&) = nullptr;
    void (*set)(vantage::PlayerOptions&, float) = nullptr;
    /// Choice: the labels offered, the one in force (-1: none of them) and choosing one.
    std::vector<std::string> (*choices)() = nullptr;
    int (*index)(const vantage::PlayerOptions&) = nullptr;
    void (*choose)(vantage::PlayerOptions&, int) = nullptr;
    /// What the row shows for the value in force.
    std::string (*text)(const vantage::PlayerOptions&) = nullptr;
};

/// nullptr for an id no row knows.
const OptionItem* FindOptionItem(std::string_view id);
const std::vector<OptionItem>& AllOptionItems();

/// The row's value as text.
std::string ShownValue(const OptionItem& item);
/// Moves a choice by `step` (wrapping around), or a slider by a tenth of its range.
void StepOption(const OptionItem& item, int step);
/// Sets a slider's value (in the option's units).
void SetSliderOption(const OptionItem& item, float value);

/// The resolutions offered: the display's modes (the usual sizes when there is no window),
/// none larger than the display.
std::vector<vantage::Resolution> ResolutionChoices();

}  // namespace options_screen
