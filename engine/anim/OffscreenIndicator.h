#pragma once
// The off-screen indicator: a marker on a character (usually a child object above its head) and
// the HUD that draws an arrow at the screen's edge for each marker outside the main camera's
// view. A marker whose object is hidden (the character fell) draws nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {

class Camera;

class OffscreenIndicator : public Component {
public:
    Color color{1, 0.2f, 0.15f, 1};
    /// Added to the marker's position (world axes) for the point shown.
    Vec3 offset{0};
    /// Also mark the point while it is on screen.
    bool showOnScreen = false;

    Vec3 Point() const;
    /// Every enabled marker of every world.
    static const std::vector<OffscreenIndicator*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

/// Lives on a widget object that covers the whole screen (under a Canvas); keeps one arrow
/// widget (a UiRect with an Image) per marker to show, as its children.
class OffscreenIndicatorHud : public Component {
public:
    /// Reference pixels (the canvas's, as the arrow's size) between an arrow and the screen's
    /// left or right edge.
    float margin = 48;
    /// Likewise to the top or bottom edge, so the arrows keep clear of the HUD's boxes there;
    /// below 0, the same as `margin`.
    float verticalMargin = -1;
    /// Arrow size in reference pixels.
    Vec2 arrowSize{44, 44};
    /// The arrow picture (pointing up); empty: a plain shape in the marker's colour.
    AssetRef arrowSprite;

    /// Places the arrows for the main camera and the current screen size.
    void Refresh();
    /// The arrow objects, shown or hidden, in marker order.
    const std::vector<ObjectHandle>& Arrows() const { return arrows_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* Arrow(size_t index);
    std::vector<ObjectHandle> arrows_;
};

}  // namespace vantage
