#pragma once
// A button: a click runs the operations bound in the scene file, then the hooks added in code.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    /// Clicks it as a player would. Refused (false, with the reason) unless it is usable:
    /// enabled, active in the hierarchy and interactable.
    bool Click(std::string* whyNot = nullptr);
};

}  // namespace vantage
