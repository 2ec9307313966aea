#include "engine/camrig/CatmullRom.h"

#include <algorithm>
#include <cmath>

namespace vantage::spline {

int SegmentCount(size_t pointCount, bool looped) {
    if (pointCount < 2) return 0;
    return looped ? int(pointCount) : int(pointCount) - 1;
}

namespace {

Vec3 PointAt(const std::vector<Vec3>& p, bool looped, int i) {
    const int n = int(p.size());
    if (looped) return p[size_t(((i % n) + n) % n)];
    // Mirrored ends keep an open curve straight where it starts and stops.
    if (i < 0) return 2.0f * p[0] - p[1];
    if (i >= n) return 2.0f * p[size_t(n - 1)] - p[size_t(n - 2)];
    return p[size_t(i)];
}

// Knot spacing of the centripetal form: the square root of the chord length (never zero, so
// repeated points stay harmless).
float Knot(const Vec3& a, const Vec3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

// Barry and Goldman's pyramid for the segment p1..p2 at u in 0..1.
Vec3 Segment(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const float t0 = 0, t1 = t0 + Knot(p0, p1), t2 = t1 + Knot(p1, p2), t3 = t2 + Knot(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const Vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
    const Vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
    const Vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
    const Vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    const Vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

}  // namespace

Vec3 Position(const std::vector<Vec3>& points, bool looped, float t) {
    if (points.empty()) return Vec3(0);
    if (points.size() == 1) return points[0];
    const int segments = SegmentCount(points.size(), looped);
    if (looped) {
        t = std::fmod(t, float(segments));
        if (t < 0) t += float(segments);
    } else {
        t = std::clamp(t, 0.0f, float(segments));
    }
    const int i = std::min(int(std::floor(t)), segments - 1);
    return Segment(PointAt(points, looped, i - 1), PointAt(points, looped, i), PointAt(points, looped, i + 1),
                   PointAt(points, looped, i + 2), t - float(i));
}

Vec3 Derivative(const std::vector<Vec3>& points, bool looped, float t) {
    if (points.size() < 2) return Vec3(0);
    // A central difference inside the curve, one-sided at its ends.
    const float segments = float(SegmentCount(points.size(), looped));
    const float h = 1e-3f;
    const float a = looped ? t - h : std::max(t - h, 0.0f);
    const float b = looped ? t + h : std::min(t + h, segments);
    if (b <= a) return Vec3(0);
    return (Position(points, looped, b) - Position(points, looped, a)) / (b - a);
}

}  // namespace vantage::spline
