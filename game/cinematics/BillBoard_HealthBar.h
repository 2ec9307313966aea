#pragma once
// Keeps a health bar turned the way the main camera looks.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BillBoard_HealthBar : public vantage::Component {
public:
    vantage::ObjectHandle cam;  // the main camera's object, taken at start

    void Start() override;
    /// After every other per-frame update, so that it sees the camera's final pose.
    void LateUpdate() override;
};
