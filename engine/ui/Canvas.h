#pragma once
// The root of a widget tree. A screen-space canvas is drawn over the whole screen: widgets are
// laid out in reference pixels and the canvas scales them to the screen. `Expand` (the default)
// takes the smaller of the width's and the height's scale, so the whole reference area fits in
// any window: a narrow window matches the width, a wide one the height, and the anchors spread
// the rest. With `MatchWidthOrHeight` it blends between the two on a logarithmic scale
// (`matchWidthOrHeight` 0 fits the width, 1 the height, 0.5 takes the geometric mean).
//
// A world-space canvas is a rectangle of `referenceResolution` pixels in the 3D world instead:
// centred on its object, in the object's XY plane, facing along the object's -Z (the way a
// sprite faces), `worldUnitsPerPixel` world units to a pixel. It is drawn in the 3D picture of its
// world camera (the main camera when none is set), after the scene and against its depth, so a
// wall in front hides it (`depthLift` sets how near in front); farther canvases first, all below every screen-space canvas. It never
// takes the pointer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {

class World;

enum class CanvasRenderMode { ScreenSpace = 0, WorldSpace = 1 };

template <>
struct FieldCodec<CanvasRenderMode> {
    static std::string Name() { return "render mode"; }
    static std::string Read(const Json& j, CanvasRenderMode& out, const FieldContext&);
    static Json Write(const CanvasRenderMode& v);
};

enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

/// Scales its object (about its pivot) by the player's UI scale: the mission's on-screen boxes,
/// anchored at the corners, grow or shrink in place.
class UserScaled : public Component {
public:
    void Update() override;
};

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;
    /// Higher sort orders draw on top and take the pointer first.
    int sortOrder = 0;
    /// False: `scaleFactor` is used as it is.
    bool scaleWithScreenSize = true;
    float scaleFactor = 1.0f;
    /// Rectangles pinned to the top edge keep clear of the layout's top inset (a banner's strip).
    bool keepClearOfTopInset = true;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    /// World-space canvases: world units per reference pixel.
    float worldUnitsPerPixel = 0.01f;
    /// World-space canvases: the camera that draws it (empty: the main camera).
    ObjectHandle worldCamera;
    /// World-space canvases: tested against the scene's depth as if it stood this much nearer the
    /// eye (at most half way), so it is not cut by the body it stands on; a wall farther in front
    /// still hides it.
    float depthLift = 0.5f;

    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
    /// World-space canvases: the world position of a point given in canvas pixels (x right,
    /// y down from the top-left corner, as the layout gives them).
    Vec3 PixelToWorld(const Vec2& pixel) const;
    /// The same as a matrix: canvas pixels (x, y, 0, 1) to world.
    Mat4 PixelToWorldMatrix() const;

    /// Screen pixels per reference pixel for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;

    /// The player's UI scale, which widgets with a UserScaled take as their scale (kept within
    /// 0.5..2); the canvases themselves always fit the window.
    static void SetUserScale(float scale);
    static float UserScale();

    /// The enabled canvases of `world`, in the order they were enabled, into `out`.
    static void EnabledIn(const World& world, std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
};

template <>
struct FieldCodec<ScreenMatchMode> {
    static std::string Name() { return "screen match mode"; }
    static std::string Read(const Json& j, ScreenMatchMode& out, const FieldContext&);
    static Json Write(const ScreenMatchMode& v);
};

}  // namespace vantage
