/*
 * Moves a target between two local poses. The clock keeps progress and direction; playing, jumping
 * and each advancing frame all end in Apply, which eases the progress and writes the pose.
 */
#include "engine/anim/TransformTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace vantage {

GameObject* TransformTween::Target() const {
    if (GameObject* t = target.Get()) return t;
    return &gameObject();
}

void TransformTween::OnEnable() {
    if (!playOnEnable) return;
    // Must come before PlayForward, which applies the pose at once and would otherwise show the
    // old progress.
    clock_.progress = 0;
    PlayForward();
}

void TransformTween::PlayForward() {
    clock_.Play(1, delay);
    Apply();
}

void TransformTween::PlayBackward() {
    clock_.Play(-1, delay);
    Apply();
}

void TransformTween::SetProgress(float progress) {
    clock_.Jump(progress);
    Apply();
}

void TransformTween::Update() {
    // The pose is written only when the clock reports a change, leaving the target free for others
    // meanwhile.
    if (clock_.Advance(useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), duration)) Apply();
}

void TransformTween::Apply() {
    GameObject* t = Target();
    if (!t) return;
    const float e = ApplyEase(ease, clock_.progress);
    if (animatePosition) t->transform().SetLocalPosition(math::Lerp(fromPosition, toPosition, e));
    if (animateRotation)
        t->transform().SetLocalRotation(math::Slerp(math::Euler(fromRotation), math::Euler(toRotation), e));
}

}  // namespace vantage
