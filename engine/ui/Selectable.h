#pragma once
// The part every pointer-driven widget shares: the interactable flag and the colour tint of its
// target graphic (normal, pressed, not interactable). The tint multiplies the graphic's own
// colour when it is drawn; the graphic's `color` field is left as the game set it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace vantage {

class Selectable : public Component {
public:
    bool interactable = true;
    /// Tinted while drawn; none means the Graphic on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Drawn with a ring around it: the keyboard and gamepad focus is here.
    bool focusRing = false;
    /// The keyboard and gamepad focus may come here (an ad's banner keeps it away).
    bool navigable = true;

    /// Enabled, active in the hierarchy, not being destroyed, and interactable.
    bool IsUsable() const { return Fault() == Unusable::No; }
    /// "" when the widget can be used now, else the reason (for script errors).
    std::string WhyNotUsable() const;

    Graphic* TargetGraphic() const;
    Color CurrentTint() const;
    /// A pointer went down on it and has not come up yet.
    bool IsPressed() const { return pressed_; }
    /// Pressed, and by a finger (not the mouse).
    bool IsPressedByTouch() const { return pressed_ && pressPointer_ != 0; }

    void OnDisable() override { pressed_ = false; }

private:
    enum class Unusable { No, Destroying, Inactive, Disabled, NotInteractable };
    /// What keeps it from use, without building the message (asked every frame).
    Unusable Fault() const;

    friend class UiSystem;
    bool pressed_ = false;
    int pressPointer_ = 0;  // the UiSystem pointer of the press: 0 the mouse, else a finger
};

}  // namespace vantage
