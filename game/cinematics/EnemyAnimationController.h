#pragma once
// Switches off a character's animation so that a ragdoll can take over its pose.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class Animator;
}

class EnemyAnimationController : public vantage::Component {
public:
    vantage::Ref<vantage::Animator> animator;  // on this object; found at creation

    void DisableAnimator();

    void Awake() override;
};
