/*
 * Keeps track of the enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling a camera maintains the shared list that AllEnabled and Main read. Screen
 * conversions divide or multiply by the screen size and go through the viewport ones, where 0..1
 * spans the picture and z is the depth along the camera's forward axis.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Screen.h"

namespace vantage {

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

void Camera::AllEnabled(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : EnabledList<Camera>::Items())
        if (!c->IsDestroying()) out.push_back(c);
    // The sort is stable, so cameras of equal depth keep their order in the enabled list.
    SmallStableSort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

Camera* Camera::Main() {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* c : EnabledList<Camera>::Items()) {
        if (c->IsDestroying()) continue;
        // The strict comparison lets the earlier camera win a tie in depth. A tagged camera is
        // preferred over an untagged one of any depth.
        if (c->gameObject().CompareTag("MainCamera") && (!tagged || c->depth > tagged->depth)) tagged = c;
        if (!any || c->depth > any->depth) any = c;
    }
    return tagged ? tagged : any;
}

float Camera::Near() const { return std::max(nearClip, 0.001f); }
// Keeps the far plane beyond the near one, since equal planes would make the projection divide by
// zero.
float Camera::Far() const { return std::max(farClip, Near() + 0.01f); }

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's scale doesn't distort the view.
    const Mat4 world = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // A zero or negative aspect asks for the screen's own.
    if (aspect <= 0) aspect = Screen::Aspect();
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    // Left-handed: +Z forward in view space maps into GL's -1..1 depth.
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, Near(), Far());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = ViewProjectionMatrix() * Vec4(world, 1);
    const float viewZ = (ViewMatrix() * Vec4(world, 1)).z;
    // A point in the camera's own plane has w near zero and no projection, so the viewport centre
    // stands in for x and y.
    if (std::fabs(clip.w) < 1e-8f) return {0.5f, 0.5f, viewZ};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, viewZ};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * float(Screen::Width()), v.y * float(Screen::Height()), v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // The point at distance z along the ray through the viewport point, measured along the
    // camera's forward axis.
    const Ray r = ViewportPointToRay(Vec2(viewport));
    const Vec3 forward = transform().Forward();
    const float along = glm::dot(r.direction, forward);
    const Vec3 nearPoint = r.origin;
    const float nearZ = glm::dot(nearPoint - transform().Position(), forward);
    // The ray starts on the near plane, so that depth is taken off first, and a slanted ray must
    // travel further than the depth it gains: for z = 10, near 0.3 and along 0.5, t is 19.4.
    const float t = along > 1e-6f ? (viewport.z - nearZ) / along : 0.0f;
    return nearPoint + r.direction * t;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint({screen.x / float(Screen::Width()), screen.y / float(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Mat4 inv = glm::inverse(ViewProjectionMatrix());
    const Vec2 ndc = viewport * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes in GL clip space; unprojecting both gives two
    // points on the ray.
    Vec4 n = inv * Vec4(ndc, -1, 1);
    Vec4 f = inv * Vec4(ndc, 1, 1);
    const Vec3 nearPoint = Vec3(n) / n.w, farPoint = Vec3(f) / f.w;
    return {nearPoint, math::SafeNormalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    return ViewportPointToRay({screen.x / float(Screen::Width()), screen.y / float(Screen::Height())});
}

}  // namespace vantage
