#pragma once
// A label that names the player's controls as they are bound now, so a hint never names a key
// the player has moved. Its `pattern` is the label's text with an action's name in braces where
// that action's control goes ("{Reload} reload" reads "R reload", or "T reload" once reload is on
// T); the label is filled again whenever the options change, also while it is showing.
// Two more names: "{Move}" is the four walking controls ("WASD"), and "{WheelCycle}" is ", wheel"
// while the wheel also changes weapons (the zoom steps are on it), else nothing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace vantage {

class ControlsHint : public Component {
public:
    std::string pattern;

    void OnEnable() override;
    void OnDisable() override;

    /// `pattern` with every name in braces filled from the bindings in force; braces round
    /// anything else are left as they stand.
    static std::string Fill(std::string_view pattern);

private:
    void Refresh();
    int listener_ = 0;
};

}  // namespace vantage
