#pragma once
// A shooting-range target. It rises when it first becomes active and lowers itself when a shot
// hits it; a target on a mover (its parent) takes the mover with it. The raising and lowering
// are the object's TransformTween, played forwards and backwards.
#include "engine/core/Component.h"

namespace vantage {
class TransformTween;
}

class Targets : public vantage::Component {
public:
    /// The target rides a mover, which is its parent object.
    bool isMovingTargets = false;

    void Awake() override;

    void MoveUp();
    /// The player's shot hit it.
    void OnGetHit();
    void MoveDown();

private:
    vantage::GameObject* Mover() const;
};
