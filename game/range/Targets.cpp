#include "game/range/Targets.h"

#include "engine/anim/TransformTween.h"
#include "engine/core/GameObject.h"

using namespace vantage;

// Awake comes once, when the object is first active: the only time the code raises it. Raised
// again later it is only activated (its tween may replay on enabling, as the scene sets it).
void Targets::Awake() { MoveUp(); }

GameObject* Targets::Mover() const {
    Transform* parent = transform().Parent();
    return isMovingTargets && parent ? &parent->gameObject() : nullptr;
}

void Targets::MoveUp() {
    if (TransformTween* tween = GetComponent<TransformTween>()) tween->PlayForward();
    if (GameObject* mover = Mover()) mover->SetActive(true);
}

void Targets::OnGetHit() { MoveDown(); }

void Targets::MoveDown() {
    if (TransformTween* tween = GetComponent<TransformTween>()) tween->PlayBackward();
    gameObject().SetActive(false);
    if (GameObject* mover = Mover()) mover->SetActive(false);
}
