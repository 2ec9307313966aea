#pragma once
// A smooth path through control points (a Catmull-Rom curve), for camera carts and flights.
// The points are in the local space of the path's object, so a path placed under a moving object
// travels with it. Distances along the path are world units: the length is measured after the
// object's rotation and scale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class SplinePath : public Component {
public:
    /// Control points in the object's local space; the path passes through every one.
    std::vector<Vec3> points;
    /// Joins the last point back to the first.
    bool looped = false;
    /// Samples per segment of the length table (at least 1).
    int resolution = 16;

    /// Total length in world units (0 for fewer than two points).
    float PathLength() const;
    /// A distance folded onto the path: wrapped for a looped path, clamped for an open one.
    float StandardizeDistance(float distance) const;
    /// World position at `distance` world units from the first point.
    Vec3 EvaluatePositionAtDistance(float distance) const;
    /// World direction of travel (unit length) at `distance`; the object's forward when the
    /// path has no extent.
    Vec3 EvaluateTangentAtDistance(float distance) const;
    /// The curve parameter (0 .. number of segments) at a distance.
    float DistanceToParameter(float distance) const;
    /// Local position at a curve parameter.
    Vec3 EvaluateLocalPosition(float parameter) const;

private:
    void Refresh() const;

    // Length table: cumulative world length at each sample, parameter step 1/resolution.
    mutable std::vector<float> cumulative_;
    mutable std::vector<Vec3> cachedPoints_;
    mutable glm::mat3 cachedLinear_{0.0f};
    mutable bool cachedLooped_ = false;
    mutable int cachedResolution_ = 0;
    mutable bool cacheValid_ = false;
};

}  // namespace vantage
