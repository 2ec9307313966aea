#pragma once
// Turns a laid-out widget tree into Dear ImGui draw commands: images (colour or picture, rounded
// corners, linear and radial fills), labels with coloured runs, text inputs and plain sliders.
// Works on any ImDrawList, so it needs no GL of its own.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

struct ImDrawList;

namespace vantage {

class Graphic;
class UiImage;
class InputField;
class Slider;
class Text;
class UiFonts;

class UiPainter {
public:
    /// Returns the texture for a picture path, or nullptr to draw the plain colour.
    using TextureLookup = std::function<void*(const std::string& assetPath)>;

    UiPainter(ImDrawList& list, const UiFonts& fonts, TextureLookup textures);
    void Paint(const std::vector<UiNode>& nodes, const InputField* focused);

private:
    void PaintImage(const UiImage& image, const UiNode& node, const Color& tint);
    void PaintText(const Text& text, const UiNode& node, const Color& tint);
    void PaintInput(const InputField& field, const UiNode& node, bool focused);
    void PaintFocusRing(const UiNode& node);
    void PaintPlainSlider(const Slider& slider, const UiNode& node, const Color& tint);
    Color TintOf(const Graphic& g) const;

    ImDrawList& list_;
    const UiFonts& fonts_;
    TextureLookup textures_;
    std::unordered_map<const Graphic*, Color> tints_;
};

}  // namespace vantage
