#pragma once
// A trigger that arms another: whatever enters it enables `triggerToActivate`.
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"

class EdgeClimbTriggerActivate : public vantage::Component {
public:
    vantage::Ref<vantage::BoxCollider> triggerToActivate;

    /// Every entering collider counts; there is no filter.
    void OnTriggerEnter(vantage::Collider& other) override;
};
