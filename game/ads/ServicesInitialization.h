#pragma once
// Asks the remote services, 1.3 seconds of game time after creation, to check and repair what
// they depend on; logs an error when something stays unavailable.
#include "engine/core/Component.h"

class ServicesInitialization : public vantage::Component {
public:
    static constexpr float kDelaySeconds = 1.3f;

    void OnInit();
    void Awake() override;
};
