/*
 * Animates its object's scale and its drawer's alpha from a starting state captured once, begins
 * again at each enabling and deactivates the object when done.
 */
#include "engine/render/effects/GrowAndFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace vantage {

void GrowAndFade::OnEnable() {
    auto* drawer = GetComponent<MeshDrawer>();
    // A later enabling finds the scale and alpha the last run left; capturing those would compound
    // the growth and start invisible.
    if (!captured_) {
        captured_ = true;
        scale_ = transform().LocalScale();
        alpha_ = drawer ? drawer->color.a : 1.0f;
    }
    age_ = 0;
    Apply(0);
}

void GrowAndFade::Update() {
    age_ += Time::DeltaTime();
    const float t = seconds > 0 ? std::min(age_ / seconds, 1.0f) : 1.0f;
    Apply(t);
    if (t >= 1) gameObject().SetActive(false);
}

void GrowAndFade::Apply(float t) {
    // Halfway, t = 0.5 gives 0.75: with endScale 3 the scale is 2.5 times and a quarter of the
    // alpha is left.
    const float eased = 1 - (1 - t) * (1 - t);
    transform().SetLocalScale(scale_ * (1 + (endScale - 1) * eased));
    if (auto* drawer = GetComponent<MeshDrawer>()) drawer->color.a = alpha_ * (1 - eased);
}

}  // namespace vantage
