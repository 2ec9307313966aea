#pragma once
// A mark on a surface: a bullet hole, a splash of blood. A square of `size` world units lying on
// its object's XY plane and seen from its +Z side (the surface's normal), lifted off the surface
// a little more the farther the camera is, so that it never sinks into the wall. Seen from far
// away it keeps at least `minScreenHeight` of the picture's height (growing to at most `maxGrowth`
// times its size), so that a hole shot 35 m off without the scope still shows. Through the scope
// that least screen size holds farther off: a view narrower than the eye's 60° lets it grow past
// `maxGrowth` by as much as the view magnifies. Seen aslant it is stretched along the way the
// surface runs off (at most `kMaxStretch` times), so that it keeps that screen size across as
// well as up. Only the newest `kMaxLive` stay: a new one removes the oldest object that carries one.
#include "engine/render/SpriteRenderer.h"

namespace vantage {

class Decal : public SpriteRenderer {
public:
    Decal();
    float minScreenHeight = 0.006f;
    float maxGrowth = 6;
    static constexpr size_t kMaxLive = 48;
    static constexpr float kMaxStretch = 4;
    /// The eye's view without the scope: 2 tan(60° / 2).
    static constexpr float kEyeHeightPerUnit = 1.1547005f;
    /// The most a narrow view lets it grow past `maxGrowth`: that of a 4° scope.
    static constexpr float kMaxMagnified = 16.5f;
    static size_t LiveCount();

    /// Its quad for a camera at `cameraPosition` whose picture is `viewHeightPerUnit` world units
    /// high at a distance of one unit (2 tan(fov / 2)).
    Mat4 ModelMatrixSeenFrom(const Vec3& cameraPosition, float viewHeightPerUnit);
    Bounds WorldBounds() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::optional<uint64_t> ContentRevision() override { return std::nullopt; }
};

}  // namespace vantage
