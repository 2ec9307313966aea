#pragma once
// Keeps a thing that floats in the world over something else (an enemy's health bar) readable but
// modest on screen: seen by the main camera, its height in the picture stays between `minPixels`
// and `maxPixels` of a picture 1080 pixels high (so the same share in any window, and through a
// scope too), by scaling its object from the scale it was made with. Nearer than `hideNearer`
// its renderers are left out: what it floats over fills the view by then, and the thing itself
// would sit over the HUD's top boxes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class Renderer;

class ScreenHeightClamp : public Component {
public:
    /// Height of what it shows in its own units (before its scale).
    float height = 0.1f;
    float minPixels = 6;
    float maxPixels = 14;
    /// Depth in front of the camera below which it is hidden (0: never).
    float hideNearer = 0;
    static constexpr float kReferenceRows = 1080;

    /// The factor on its made scale for a thing `height` high at depth `depth` in a view
    /// `viewHeightPerUnit` high at one unit (2 tan(fov / 2)); 0 when it is to be hidden.
    static float ScaleFor(float height, float depth, float viewHeightPerUnit, float minPixels, float maxPixels,
                          float hideNearer);

    void LateUpdate() override;

private:
    void Show(bool shown);

    bool captured_ = false;
    Vec3 madeScale_{1};
    bool hidden_ = false;
    std::vector<Renderer*> hiddenRenderers_;
};

}  // namespace vantage
