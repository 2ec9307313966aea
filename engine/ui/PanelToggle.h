#pragma once
// Shows and hides other objects from a button: bind "PanelToggle.Toggle", ".Show" or ".Hide".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class PanelToggle : public Component {
public:
    std::vector<ObjectHandle> targets;

    void Toggle();
    void Show();
    void Hide();
};

}  // namespace vantage
