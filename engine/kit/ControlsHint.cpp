/*
 * Fills a hint pattern, whose names in braces stand for controls, with the names of the player's
 * current bindings and shows it in the Text on the same object. While the component is enabled, a
 * listener on the options store refreshes the text on every notification.
 */
#include "engine/kit/ControlsHint.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Bindings.h"
#include "engine/services/PlayerOptions.h"
#include "engine/ui/Text.h"

namespace vantage {

namespace {

std::string Name(Action action) { return ControlHintName(Bindings::Of(action)); }

// "WASD" while each walking control is one letter, else "Up/A/S/D".
std::string MoveKeys() {
    const std::string keys[] = {Name(Action::MoveForward), Name(Action::MoveLeft), Name(Action::MoveBack),
                                Name(Action::MoveRight)};
    bool letters = true;
    for (const std::string& k : keys) letters = letters && k.size() == 1;
    std::string out;
    for (const std::string& k : keys) out += (out.empty() || letters ? "" : "/") + k;
    return out;
}

std::optional<std::string> Token(std::string_view name) {
    if (name == "Move") return MoveKeys();
    if (name == "WheelCycle") return Bindings::ZoomStepsOnWheel() ? ", wheel" : "";
    if (const auto action = ParseAction(name)) return Name(*action);
    // No value marks an unknown name, which Fill then leaves in the text, braces included.
    return std::nullopt;
}

}  // namespace

std::string ControlsHint::Fill(std::string_view pattern) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // An opening brace without a closing one ends the search, and the rest is copied as it
        // stands below.
        if (close == std::string_view::npos) break;
        out += pattern.substr(i, open - i);
        const auto token = Token(pattern.substr(open + 1, close - open - 1));
        // With Reload shown as "R", "{Reload} reloads {x}" becomes "R reloads {x}" when x is no
        // known name.
        out += token ? *token : std::string(pattern.substr(open, close - open + 1));
        i = close + 1;
    }
    out += pattern.substr(std::min(i, pattern.size()));
    return out;
}

void ControlsHint::OnEnable() {
    listener_ = OptionsStore::AddListener([this](const PlayerOptions&) { Refresh(); });
    // Bindings may have changed while the component was disabled and not listening.
    Refresh();
}

void ControlsHint::OnDisable() {
    // The listener holds `this`, so it must not stay registered past the component's active life.
    OptionsStore::RemoveListener(listener_);
    listener_ = 0;
}

void ControlsHint::Refresh() {
    Text* text = GetComponent<Text>();
    if (!text) return;
    std::string filled = Fill(pattern);
    // An unchanged result leaves the Text untouched.
    if (text->text != filled) text->text = std::move(filled);
}

}  // namespace vantage
