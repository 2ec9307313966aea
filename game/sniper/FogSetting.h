#pragma once
// Switches the scene's fog on at start.
#include "engine/core/Component.h"

class FogSetting : public vantage::Component {
public:
    void Start() override;
};
