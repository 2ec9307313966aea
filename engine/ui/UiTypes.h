#pragma once
// Registers the widget components and their scene-file fields with the TypeRegistry.
namespace vantage {

/// Canvas, UiRect, Text, Image (the class UiImage), Button, Slider, InputField, Toggle, by these
/// names. Safe to call more than once.
void RegisterUiTypes();

}  // namespace vantage
