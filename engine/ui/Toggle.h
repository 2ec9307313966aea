#pragma once
// An on/off switch: a click flips it; `graphic` (a check mark object) is shown while on.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

class Toggle : public Selectable {
public:
    ObjectHandle graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Flips it as a click would; refused (false, with the reason) unless usable.
    bool Click(std::string* whyNot = nullptr);

    void Awake() override { ShowGraphic(); }

private:
    friend void RegisterUiTypes();
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace vantage
