/*
 * Holds a value inside a range and keeps the fill and handle in step with it. The setters go
 * through Apply, which fits, stores and shows the value before raising the event, so a handler
 * reads the new one; Awake does the same without an event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace vantage {

float Slider::Fit(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // With a range of 0.5 to 3.5, 3.5 rounds to 4 and is brought back to 3. A range such as 0.2 to
    // 0.8 holds no whole number, so the value stays fractional.
    if (wholeNumbers && std::ceil(lo) <= std::floor(hi)) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::Apply(float v, bool notify) {
    if (std::isnan(v)) return;
    const float fitted = Fit(v);
    const bool changed = fitted != value_;
    value_ = fitted;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0) return 0;
    // A reversed range works too: from 10 down to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return math::Clamp01((Value() - minValue) / span);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(t));
}

void Slider::Awake() {
    value_ = Fit(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (UiImage* fill = fillImage.Get()) fill->fillAmount = t;
    if (GameObject* h = handle.Get())
        if (UiRect* r = h->GetComponent<UiRect>()) r->anchorMin.x = r->anchorMax.x = t;
}

}  // namespace vantage
