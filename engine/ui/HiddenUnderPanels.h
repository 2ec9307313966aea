#pragma once
// Steps the canvas on its object aside while any modal panel is shown (a mode's pause, victory,
// complete, died or fail panel, a full-screen ad): the first-person kit's HUD (crosshair, scope,
// the weapon and its rounds) goes as the mode's own HUD does and comes back with it. Never put it
// on a canvas that holds such a panel.
#include "engine/core/Component.h"

namespace vantage {

class HiddenUnderPanels : public Component {
public:
    /// After every update and routine of the frame, so that a panel shown this frame hides it at once.
    void LateUpdate() override;
};

}  // namespace vantage
