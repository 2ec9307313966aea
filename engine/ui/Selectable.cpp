#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace vantage {

std::string Selectable::WhyNotUsable() const {
    const GameObject& o = gameObject();
    const std::string name = TypeName().empty() ? std::string("widget") : TypeName();
    if (IsDestroying() || o.IsDestroying()) return "\"" + o.Path() + "\" is being destroyed";
    if (!o.ActiveInHierarchy()) return "\"" + o.Path() + "\" is not active in the hierarchy";
    if (!Enabled() || !IsActiveAndEnabled()) return "the " + name + " on \"" + o.Path() + "\" is disabled";
    if (!interactable) return "the " + name + " on \"" + o.Path() + "\" is not interactable";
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
