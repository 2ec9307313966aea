#pragma once
// A panel, dialog or full-screen ad that has the player's attention while it is shown (active in
// the hierarchy): the pointer is free and visible for it, and the first-person kit's look, fire
// and zoom stay off until the last one goes. Put one on the root of every such panel; a mode's
// pause, victory and failure panels and the ads' full-screen overlay carry one.
#include "engine/core/Component.h"

namespace vantage {

class ModalPanel : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    ~ModalPanel() override;

    /// Some modal panel is shown now.
    static bool AnyShown();
};

}  // namespace vantage
