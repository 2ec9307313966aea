/*
 * Holds an on/off state and switches the graphic object with it. The state is stored and shown
 * before the event is raised, so handlers see the new one; Click checks usability first.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace vantage {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    const bool changed = on != isOn_;
    SetIsOnWithoutNotify(on);
    if (changed) onValueChanged.Invoke(isOn_);
}

bool Toggle::Click(std::string* whyNot) {
    std::string reason = WhyNotUsable();
    if (!reason.empty()) {
        if (whyNot) *whyNot = std::move(reason);
        return false;
    }
    SetIsOn(!isOn_);
    return true;
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

}  // namespace vantage
