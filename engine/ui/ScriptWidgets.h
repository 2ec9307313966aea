#pragma once
// Widget steps for the script runner: each acts as a player would and is refused, with the
// reason, when the widget is missing, not active in the hierarchy, disabled or not interactable.
#include <string>

namespace vantage {

class GameObject;

/// Clicks the Button (or flips the Toggle, or starts editing the InputField) on `object`.
bool ClickWidget(GameObject& object, std::string& whyNot);
/// Sets the Slider on `object` (clamped to its range), raising its value-changed event.
bool SetSlider(GameObject& object, float value, std::string& whyNot);
/// Replaces the text of the InputField on `object` with `text` as if typed (the character limit
/// and the filtering of control characters apply), then ends the edit, raising onEndEdit.
bool TypeText(GameObject& object, const std::string& text, std::string& whyNot);
/// The widget is drawn: active in the hierarchy and under a canvas that is enabled.
bool WidgetDrawn(const GameObject& object);

}  // namespace vantage
