#pragma once
// One layout pass over every enabled canvas of a world: where each active object under a canvas
// lies on screen, in drawing order (world-space canvases first, then canvases by sort order, then
// each tree depth-first, parents below their children, earlier siblings below later ones). A
// world-space canvas's rectangles are in its own pixels (see Canvas).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace vantage {

class Canvas;
class GameObject;
class World;

struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    UiRect* uiRect = nullptr;  // none: the object fills its parent
    ScreenRect rect;
    /// Screen pixels per reference pixel here (canvas scale times the scales above).
    Vec2 pixelScale{1, 1};
};

/// Whether a world-space canvas is seen in the view being drawn (it is drawn by its own camera).
using CanvasFilter = std::function<bool(const Canvas& canvas)>;

class UiLayout {
public:
    /// Lays out for a screen of `width` × `height` pixels into `nodes` (emptied first; a buffer
    /// the caller keeps from frame to frame) and stores each UiRect's result.
    static void Build(const World& world, float width, float height, std::vector<UiNode>& nodes);
    /// Screen pixels at the top of the screen that something drawn over every canvas (a banner)
    /// covers: rectangles pinned to the screen's top edge are laid out below it, backgrounds that
    /// stretch over the screen still cover it. Canvases with `keepClearOfTopInset` off ignore it.
    static void SetTopInset(float pixels);
    static float TopInset();
    /// Canvases in drawing order (lowest sort order first; equal ones in the order enabled),
    /// into `out`.
    static void CanvasesInOrder(const World& world, std::vector<Canvas*>& out);
};

}  // namespace vantage
