/*
 * Decides whether a widget can be used and which tint it shows. Fault runs the checks in a fixed
 * order and WhyNotUsable words its result, so the flag and the message agree.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace vantage {

// The first hit wins: a widget that is both inactive and not interactable reports Inactive.
Selectable::Unusable Selectable::Fault() const {
    const GameObject& o = gameObject();
    if (IsDestroying() || o.IsDestroying()) return Unusable::Destroying;
    if (!o.ActiveInHierarchy()) return Unusable::Inactive;
    if (!Enabled() || !IsActiveAndEnabled()) return Unusable::Disabled;
    if (!interactable) return Unusable::NotInteractable;
    return Unusable::No;
}

std::string Selectable::WhyNotUsable() const {
    const GameObject& o = gameObject();
    const std::string name = TypeName().empty() ? std::string("widget") : TypeName();
    switch (Fault()) {
        case Unusable::Destroying: return "\"" + o.Path() + "\" is being destroyed";
        case Unusable::Inactive: return "\"" + o.Path() + "\" is not active in the hierarchy";
        case Unusable::Disabled: return "the " + name + " on \"" + o.Path() + "\" is disabled";
        case Unusable::NotInteractable: return "the " + name + " on \"" + o.Path() + "\" is not interactable";
        case Unusable::No: break;
    }
    return "";
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

// For example, a channel of 0.4 under a tint of 1.15 becomes 0.4 + 0.6 * 0.15 = 0.49, and a tint
// of 2 or more gives full white.
Color TintColor(const Color& colour, const Color& tint) {
    // Multiplying cannot brighten a white picture, so a tint above one lifts toward white.
    auto channel = [](float c, float t) { return t <= 1 ? c * t : c + (1 - c) * std::min(t - 1, 1.0f); };
    // Alpha is only multiplied, with its tint capped at one, so a tint cannot make a graphic more
    // opaque.
    return {channel(colour.r, tint.r), channel(colour.g, tint.g), channel(colour.b, tint.b), colour.a * std::min(tint.a, 1.0f)};
}

Color Selectable::HighlightedTint() const {
    if (highlightedColor) return *highlightedColor;
    const Color& n = normalColor;
    return {n.r + kHighlightStep, n.g + kHighlightStep, n.b + kHighlightStep, n.a};
}

Color Selectable::CurrentTint() const {
    if (!interactable) return disabledColor;
    // A mouse press dragged off the widget falls through to the normal tint, or to the highlighted
    // one while focusRing is set.
    if (pressed_ && (pressPointer_ != 0 || hovered_)) return pressedColor;
    if (hovered_ || focusRing) return HighlightedTint();
    return normalColor;
}

}  // namespace vantage
