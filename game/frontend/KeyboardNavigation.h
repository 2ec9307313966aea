#pragma once
// Moves a focus over the widgets a player can reach and presses them from the keyboard, so the
// menus work without a pointer: Tab / Shift+Tab, the arrow keys, Enter or Space. Left and Right
// move a focused slider. While a text input is being edited the keys belong to it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

class KeyboardNavigation : public vantage::Component {
public:
    /// The tint of the focused widget.
    vantage::Color focusColor{1.0f, 0.82f, 0.35f, 1.0f};
    /// How far Left and Right move a focused slider, as a part of its range.
    float sliderStep = 0.1f;

    void Update() override;
    void OnDisable() override;

    vantage::Selectable* Focused() const { return focused_.Get(); }
    /// The widgets a press could reach now, in reading order (rows top to bottom, then left to
    /// right): usable, and the top-most widget at their own centre.
    std::vector<vantage::Selectable*> Reachable() const;

private:
    void Move(int step, const std::vector<vantage::Selectable*>& reachable);
    void Focus(vantage::Selectable* s);
    void Press(vantage::Selectable& s);
    void NudgeSlider(vantage::Selectable& s, float direction);

    vantage::Ref<vantage::Selectable> focused_;
    vantage::Color savedColor_;
    bool editing_ = false;
    bool keyboardUsed_ = false;  // a pointer-only player sees no focus
};
