/*
 * Drives a target's position, scale and alpha from one progress value that the clock moves between
 * 0 and 1. Playing, jumping and each update that moves the clock end in Apply, which writes the
 * eased state to the target. Enabled tweens also stand in a shared list, through which the static
 * calls reach those aimed at a given object.
 */
#include "engine/anim/UiTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/EnabledList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace vantage {

GameObject* UiTween::Target() const {
    if (GameObject* t = target.Get()) return t;
    return &gameObject();
}

void UiTween::OnEnable() {
    EnabledList<UiTween>::Add(this);
    if (playOnEnable) {
        clock_.progress = 0;
        PlayForward();
    }
}

void UiTween::OnDisable() { EnabledList<UiTween>::Remove(this); }

void UiTween::PlayForward() {
    clock_.Play(1, delay);
    // Applied at once, so the target already shows the starting state while the delay runs.
    Apply();
}

void UiTween::PlayBackward() {
    clock_.Play(-1, delay);
    Apply();
}

void UiTween::SetProgress(float progress) {
    clock_.Jump(progress);
    Apply();
}

int UiTween::PlayBackwardsOn(const GameObject& object) {
    int n = 0;
    for (UiTween* t : std::vector<UiTween*>(EnabledList<UiTween>::Items()))
        if (t->Target() == &object) t->PlayBackward(), ++n;
    return n;
}

int UiTween::PlayForwardsOn(const GameObject& object) {
    int n = 0;
    for (UiTween* t : std::vector<UiTween*>(EnabledList<UiTween>::Items()))
        if (t->Target() == &object) t->PlayForward(), ++n;
    return n;
}

void UiTween::Update() {
    if (clock_.Advance(useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), duration)) Apply();
}

void UiTween::Apply() {
    GameObject* t = Target();
    if (!t) return;
    const float e = ApplyEase(ease, clock_.progress);
    if (animatePosition) {
        const Vec3 p = math::Lerp(fromPosition, toPosition, e);
        if (UiRect* rect = t->GetComponent<UiRect>())
            rect->anchoredPosition = Vec2(p.x, p.y);
        else
            t->transform().SetLocalPosition(p);
    }
    if (animateScale) t->transform().SetLocalScale(math::Lerp(fromScale, toScale, e));
    if (animateAlpha) {
        // Base alphas are taken only once. Taking them again would fade an already faded value:
        // 0.8 at half alpha gives 0.4, and a second reading would make it 0.2.
        if (!alphasTaken_) {
            for (Graphic* g : t->GetComponentsInChildren<Graphic>(true)) baseAlphas_.emplace_back(g, g->color.a);
            alphasTaken_ = true;
        }
        const float alpha = math::Lerp(fromAlpha, toAlpha, e);
        for (auto& [g, base] : baseAlphas_)
            if (Graphic* graphic = g.Get()) graphic->color.a = base * alpha;
    }
}

}  // namespace vantage
