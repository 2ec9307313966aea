#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace vantage {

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

Color Selectable::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace vantage
