#pragma once
// Names the weapon pickup the player is near: the label shows the weapon's name while the
// player's body is within `radius` of a pickup (the nearest one), and is hidden otherwise.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class PickupPrompt : public vantage::Component {
public:
    vantage::Ref<vantage::Text> label;
    /// World units from the player's body to the pickup.
    float radius = 5;

    void LateUpdate() override;
};
