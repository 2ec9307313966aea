/*
 * Caches the object's animator in Awake so that DisableAnimator can switch it off; without an
 * animator nothing happens.
 */
#include "game/cinematics/EnemyAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

using namespace vantage;

void EnemyAnimationController::Awake() { animator = GetComponent<Animator>(); }

void EnemyAnimationController::DisableAnimator() {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
}
