#pragma once
// The part every pointer-driven widget shares: the interactable flag and the colour tint of its
// target graphic (normal, under the mouse pointer, pressed, not interactable). The tint multiplies
// the graphic's own colour when it is drawn, and a tint channel above one lifts that channel
// toward white instead; the graphic's `color` field is left as the game set it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace vantage {

/// `colour` as a widget's `tint` shows it: multiplied, or lifted toward white in a channel whose
/// tint is above one (by as much as the tint exceeds one).
Color TintColor(const Color& colour, const Color& tint);

class Selectable : public Component {
public:
    bool interactable = true;
    /// Tinted while drawn; none means the Graphic on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    /// Under the mouse pointer; none named means the normal tint brightened by kHighlightStep.
    std::optional<Color> highlightedColor;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Drawn lit with a ring around it: the keyboard and gamepad focus is here.
    bool focusRing = false;
    /// The keyboard and gamepad focus may come here (an ad's banner keeps it away).
    bool navigable = true;

    /// Enabled, active in the hierarchy, not being destroyed, and interactable.
    bool IsUsable() const { return Fault() == Unusable::No; }
    /// "" when the widget can be used now, else the reason (for script errors).
    std::string WhyNotUsable() const;

    /// How much brighter the tint under the pointer is than the normal one, in each channel.
    static constexpr float kHighlightStep = 0.15f;

    Graphic* TargetGraphic() const;
    /// Not interactable: disabled. Pressed: pressed, while a finger holds it or the mouse that
    /// holds it is over it (dragged off, it looks as it would be released: unclicked). Under the
    /// mouse or holding the keys' focus: highlighted. Else normal.
    Color CurrentTint() const;
    Color HighlightedTint() const;
    /// A pointer went down on it and has not come up yet.
    bool IsPressed() const { return pressed_; }
    /// Pressed, and by a finger (not the mouse).
    bool IsPressedByTouch() const { return pressed_ && pressPointer_ != 0; }
    /// The mouse pointer is over it, nothing covers it there, and it is usable.
    bool IsHovered() const { return hovered_; }

    void OnDisable() override {
        pressed_ = false;
        hovered_ = false;
    }

private:
    enum class Unusable { No, Destroying, Inactive, Disabled, NotInteractable };
    /// What keeps it from use, without building the message (asked every frame).
    Unusable Fault() const;

    friend class UiSystem;
    bool pressed_ = false;
    bool hovered_ = false;
    int pressPointer_ = 0;  // the UiSystem pointer of the press: 0 the mouse, else a finger
};

}  // namespace vantage
