/*
 * Converts distances along a spline into points and directions in world space. Refresh samples the
 * curve into a table of running lengths, DistanceToParameter looks a distance up in it, and the
 * evaluators feed the resulting parameter to the spline functions. The table is rebuilt on demand,
 * so points and settings can be edited freely between calls.
 */
#include "engine/camrig/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/camrig/CatmullRom.h"
#include "engine/core/Transform.h"

namespace vantage {

namespace {
// At least one sample per segment, which also keeps the division in DistanceToParameter from being
// by zero.
int SamplesPerSegment(int resolution) { return std::max(resolution, 1); }
}  // namespace

void SplinePath::Refresh() const {
    // Scale changes the path's length but translation does not, so just the 3x3 part is compared
    // and moving the object keeps the table.
    const glm::mat3 linear(transform().LocalToWorld());
    if (cacheValid_ && cachedPoints_ == points && cachedLooped_ == looped &&
        cachedResolution_ == resolution && cachedLinear_ == linear)
        return;
    cachedPoints_ = points;
    cachedLooped_ = looped;
    cachedResolution_ = resolution;
    cachedLinear_ = linear;
    cacheValid_ = true;

    // The leading 0 stays even with no segments, so PathLength can always read the last entry.
    cumulative_.assign(1, 0.0f);
    const int segments = spline::SegmentCount(points.size(), looped);
    const int per = SamplesPerSegment(resolution);
    Vec3 previous = linear * spline::Position(points, looped, 0);
    for (int k = 1; k <= segments * per; ++k) {
        const Vec3 p = linear * spline::Position(points, looped, float(k) / float(per));
        cumulative_.push_back(cumulative_.back() + glm::length(p - previous));
        previous = p;
    }
}

float SplinePath::PathLength() const {
    Refresh();
    return cumulative_.back();
}

float SplinePath::StandardizeDistance(float distance) const {
    const float length = PathLength();
    if (length <= 0) return 0;
    // For length 10, a looped path turns 12 into 2 and -3 into 7, while an open one gives 10 and
    // 0.
    if (looped) {
        float d = std::fmod(distance, length);
        return d < 0 ? d + length : d;
    }
    return std::clamp(distance, 0.0f, length);
}

float SplinePath::DistanceToParameter(float distance) const {
    Refresh();
    if (cumulative_.size() < 2) return 0;
    const float d = StandardizeDistance(distance);
    // The first sample whose cumulative length reaches d, then linear within that step.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
    if (it == cumulative_.begin()) return 0;
    if (it == cumulative_.end()) --it;
    const size_t k = size_t(it - cumulative_.begin());
    const float a = cumulative_[k - 1], b = cumulative_[k];
    // With 2 samples per segment and a table of 0, 2, 5, distance 3.5 finds k = 2 and within =
    // 0.5, giving parameter (1 + 0.5) / 2 = 0.75. Equal neighbours, as from repeated points, give
    // 0 instead of dividing by zero.
    const float within = b > a ? (d - a) / (b - a) : 0.0f;
    return (float(k - 1) + within) / float(SamplesPerSegment(resolution));
}

Vec3 SplinePath::EvaluateLocalPosition(float parameter) const {
    return spline::Position(points, looped, parameter);
}

Vec3 SplinePath::EvaluatePositionAtDistance(float distance) const {
    if (points.empty()) return transform().Position();
    return transform().TransformPoint(EvaluateLocalPosition(DistanceToParameter(distance)));
}

Vec3 SplinePath::EvaluateTangentAtDistance(float distance) const {
    const Vec3 local = spline::Derivative(points, looped, DistanceToParameter(distance));
    const Vec3 world = math::SafeNormalize(transform().TransformDirection(local));
    // Where the curve has no direction, as with a single point, the object's forward axis stands
    // in, so PathCart has a usable vector to face along.
    return world == Vec3(0) ? transform().Forward() : world;
}

}  // namespace vantage
