#include "engine/render/effects/Decal.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vantage {

namespace {
// Oldest first. A handful of dozens: removing from the middle is cheap.
std::deque<Decal*>& Live() {
    static std::deque<Decal*> live;
    return live;
}
}  // namespace

Decal::Decal() { castShadows = false; }

size_t Decal::LiveCount() { return Live().size(); }

void Decal::OnEnable() {
    SpriteRenderer::OnEnable();
    auto& live = Live();
    live.push_back(this);
    while (live.size() > kMaxLive) {
        Decal* oldest = live.front();
        live.pop_front();
        oldest->gameObject().GetWorld().Destroy(&oldest->gameObject());
    }
}

void Decal::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    SpriteRenderer::OnDisable();
}

Mat4 Decal::ModelMatrixSeenFrom(const Vec3& cameraPosition, float viewHeightPerUnit) {
    const Mat4 placed = transform().LocalToWorld();
    const Vec3 at(placed[3]);
    const float distance = glm::length(at - cameraPosition);
    const float scale = glm::length(Vec3(placed[0]));
    const float side = std::max(size.x, size.y) * std::max(scale, 1e-6f);
    const float wanted = minScreenHeight * viewHeightPerUnit * distance;
    // A narrower view than the eye's (the scope) lets it grow further by as much as it magnifies,
    // so a hole 140 m off keeps its screen size under the reticle.
    const float magnified = std::clamp(kEyeHeightPerUnit / std::max(viewHeightPerUnit, 1e-6f), 1.0f, kMaxMagnified);
    const float grow = std::clamp(wanted / std::max(side, 1e-6f), 1.0f, std::max(1.0f, maxGrowth) * magnified);
    // Off the surface by about a depth step at that distance (and never less than 2 mm).
    const Vec3 normal = glm::normalize(Vec3(placed[2]));
    const float lift = std::max(0.002f, distance * 2e-4f);
    // The quad faces -Z: turned half round it faces along the surface's normal.
    const Mat4 turn = glm::rotate(Mat4(1), glm::pi<float>(), Vec3(0, 1, 0));
    Mat4 m = placed * turn * glm::scale(Mat4(1), Vec3(size * grow, 1));
    // A wall seen aslant squeezes the mark to a sliver along the way the wall runs off: stretched
    // that way, it keeps the least screen size across as well as up.
    const Vec3 view = distance > 1e-6f ? (at - cameraPosition) / distance : Vec3(0, 0, 1);
    const float facing = std::abs(glm::dot(view, normal));
    const Vec3 along = view - normal * glm::dot(view, normal);
    if (glm::length(along) > 1e-4f) {
        const Vec3 away = glm::normalize(along);
        const float stretch = std::clamp(wanted / std::max(side * grow * facing, 1e-6f), 1.0f, kMaxStretch);
        for (int i = 0; i < 2; ++i) m[i] += Vec4(away * ((stretch - 1) * glm::dot(away, Vec3(m[i]))), 0);
    }
    m[3] = Vec4(at + normal * lift, 1);
    return m;
}

Bounds Decal::WorldBounds() {
    const Vec3 at = transform().Position();
    // The scope's further growth is left out: it only keeps a far mark a few hundredths of the
    // picture across, so one whose middle lies outside the view would show at most a sliver.
    const float r = 0.5f * glm::length(size) * transform().LossyScale().x * std::max(1.0f, maxGrowth) * kMaxStretch;
    return {at - Vec3(r), at + Vec3(r)};
}

}  // namespace vantage
