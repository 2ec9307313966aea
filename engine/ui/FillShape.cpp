#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>

namespace vantage {

ScreenRect LinearFillRect(const ScreenRect& r, FillMethod method, int origin, float amount) {
    const float t = math::Clamp01(amount);
    ScreenRect out = r;
    if (method == FillMethod::Vertical) {
        out.height = r.height * t;
        if (origin == 0) out.y = r.Bottom() - out.height;  // from the bottom
    } else {
        out.width = r.width * t;
        if (origin == 1) out.x = r.Right() - out.width;  // from the right
    }
    return out;
}

namespace {

// Where the ray from the centre at `angle` (radians, 0 = right, growing clockwise on screen,
// since y points down) leaves the rectangle.
Vec2 BorderPoint(const ScreenRect& r, float angle) {
    const Vec2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, hx / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, hy / std::fabs(d.y));
    return c + d * t;
}

}  // namespace

std::vector<Vec2> RadialFillFan(const ScreenRect& r, int origin, bool clockwise, float amount) {
    const float t = math::Clamp01(amount);
    if (t <= 0) return {};
    constexpr float kPi = 3.14159265358979f;
    // Screen angles grow clockwise: bottom = +90°, right = 0°, top = -90°, left = 180°.
    static const float startDegrees[] = {90, 0, -90, 180};
    const float start = startDegrees[std::clamp(origin, 0, 3)] * kPi / 180.0f;
    const float sweep = t * 2 * kPi * (clockwise ? 1.0f : -1.0f);

    // Between two border points on one edge the chord is the edge itself, so the start, the
    // corners passed on the way, and the end describe the shape exactly.
    const float dir = clockwise ? 1.0f : -1.0f;
    const float a = std::atan2(r.height * 0.5f, r.width * 0.5f);
    const float corners[] = {a, kPi - a, kPi + a, -a};
    std::vector<float> passed;
    for (float c : corners) {
        float delta = std::fmod((c - start) * dir, 2 * kPi);
        if (delta < 0) delta += 2 * kPi;
        if (delta > 0 && delta < std::fabs(sweep)) passed.push_back(delta);
    }
    std::sort(passed.begin(), passed.end());

    std::vector<Vec2> fan;
    fan.push_back({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    fan.push_back(BorderPoint(r, start));
    for (float delta : passed) fan.push_back(BorderPoint(r, start + delta * dir));
    fan.push_back(BorderPoint(r, start + sweep));
    return fan;
}

std::array<Vec2, 4> TurnedCorners(const ScreenRect& r, float degrees) {
    const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    std::array<Vec2, 4> out{Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                            Vec2{r.x, r.y + r.height}};
    for (Vec2& p : out) {
        const Vec2 d = p - centre;
        // Anticlockwise on a screen whose y grows downwards.
        p = centre + Vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
    }
    return out;
}

float ScreenTurnDegrees(const Quat& rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x) * 180.0f / 3.14159265358979f;
}

}  // namespace vantage
