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
        progress_ = 0;
        PlayForward();
    }
}

void UiTween::OnDisable() { EnabledList<UiTween>::Remove(this); }

void UiTween::PlayForward() {
    direction_ = 1;
    wait_ = delay;
    Apply();
}

void UiTween::PlayBackward() {
    direction_ = -1;
    wait_ = delay;
    Apply();
}

void UiTween::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    direction_ = 0;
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
    if (direction_ == 0) return;
    float dt = useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (wait_ > 0) {
        const float used = std::min(wait_, dt);
        wait_ -= used;
        dt -= used;
        if (dt <= 0) return;
    }
    const float step = duration > 0 ? dt / duration : 1.0f;
    progress_ = std::clamp(progress_ + float(direction_) * step, 0.0f, 1.0f);
    if ((direction_ > 0 && progress_ >= 1) || (direction_ < 0 && progress_ <= 0)) direction_ = 0;
    Apply();
}

void UiTween::Apply() {
    GameObject* t = Target();
    if (!t) return;
    const float e = ApplyEase(ease, progress_);
    if (animatePosition) {
        const Vec3 p = math::Lerp(fromPosition, toPosition, e);
        if (UiRect* rect = t->GetComponent<UiRect>())
            rect->anchoredPosition = Vec2(p.x, p.y);
        else
            t->transform().SetLocalPosition(p);
    }
    if (animateScale) t->transform().SetLocalScale(math::Lerp(fromScale, toScale, e));
    if (animateAlpha) {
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
