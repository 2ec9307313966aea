#pragma once
// The root of a widget tree, drawn over the whole screen. Widgets are laid out in reference
// pixels; the canvas scales them to the screen, blending between fitting the width and fitting
// the height on a logarithmic scale (`matchWidthOrHeight` 0 fits the width, 1 the height, 0.5
// takes the geometric mean of the two scales).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class World;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    /// Higher sort orders draw on top and take the pointer first.
    int sortOrder = 0;
    /// False: `scaleFactor` is used as it is.
    bool scaleWithScreenSize = true;
    float scaleFactor = 1.0f;
    /// Rectangles pinned to the top edge keep clear of the layout's top inset (a banner's strip).
    bool keepClearOfTopInset = true;

    /// Screen pixels per reference pixel for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;

    /// The enabled canvases of `world`, in the order they were enabled.
    static std::vector<Canvas*> EnabledIn(const World& world);

    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
};

}  // namespace vantage
