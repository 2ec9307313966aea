#pragma once
// Moves a focus over the widgets a player can reach and presses them without a pointer, so menus
// and panels work from the keyboard and the gamepad: Tab / Shift+Tab, the arrow keys or the
// d-pad move it; Enter, Space or the pad's A press the focused widget. Left and Right move a
// focused slider. While a text input is being edited the keys belong to it. The focus shows only
// once a navigation key or pad button has been used (a pointer-only player sees none); once shown,
// it follows the mouse onto the widget the pointer comes to, so Enter presses what is lit.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

namespace vantage {

class KeyboardNavigation : public Component {
public:
    /// The normal tint of the focused widget, which is lit as under the mouse and ringed; none
    /// keeps its own, so the keys and the mouse light a widget alike.
    std::optional<Color> focusColor;
    /// How far Left and Right move a focused slider, as a part of its range.
    float sliderStep = 0.1f;
    /// Navigates only while a modal panel is shown (a mission's HUD under play keeps its keys
    /// and pad buttons for the first-person controls).
    bool modalOnly = false;

    void Update() override;
    void OnDisable() override;

    Selectable* Focused() const { return focused_.Get(); }
    /// The widgets a press could reach now, in reading order (rows top to bottom, then left to
    /// right): usable, and the top-most widget at their own centre.
    std::vector<Selectable*> Reachable() const;

private:
    void Move(int step, const std::vector<Selectable*>& reachable);
    void Focus(Selectable* s);
    void Press(Selectable& s);
    void NudgeSlider(Selectable& s, float direction);

    Ref<Selectable> focused_;
    Ref<Selectable> lastHovered_;
    Color savedColor_;
    bool editing_ = false;
    bool keyboardUsed_ = false;  // a pointer-only player sees no focus
};

}  // namespace vantage
