#pragma once
// A view into the world. Enabled cameras draw in ascending `depth`, so the highest depth draws
// last, over the others. Screen points are in pixels from the bottom-left corner of the screen,
// with z the distance in world units in front of the camera; viewport points are 0..1 from the
// bottom-left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"

namespace vantage {

enum class CameraClear {
    Sky = 0,         // the gradient sky of the render settings
    SolidColor = 1,  // backgroundColor
    DepthOnly = 2,   // draw over what earlier cameras drew
    Nothing = 3,
};

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Near and far clipping distances in world units.
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Drawing order: higher draws later (over lower ones).
    float depth = 0;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Bit n set: objects on layer n are drawn (and count as seen).
    int cullingMask = -1;

    /// The enabled camera tagged "MainCamera" with the highest depth; else the enabled camera
    /// with the highest depth; nullptr when no camera is enabled.
    static Camera* Main();
    /// Enabled cameras in drawing order (ascending depth, then order of enabling), into `out`
    /// (a buffer the caller keeps, so that a frame need not allocate).
    static void AllEnabled(std::vector<Camera*>& out);

    /// World to view space (+Z forward, left-handed); the object's scale is ignored.
    Mat4 ViewMatrix() const;
    /// View to GL clip space for this aspect (width / height); Screen::Aspect() when 0.
    Mat4 ProjectionMatrix(float aspect = 0) const;
    Mat4 ViewProjectionMatrix(float aspect = 0) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
    Frustum GetFrustum(float aspect = 0) const { return Frustum::FromViewProjection(ViewProjectionMatrix(aspect)); }
    bool DrawsLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// From the camera through a point on the near plane.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float Near() const;
    float Far() const;
};

}  // namespace vantage
