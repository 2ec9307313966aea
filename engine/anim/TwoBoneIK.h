#pragma once
// Bends a chain of three joints (hip, knee, ankle or shoulder, elbow, wrist) so that its end
// reaches a target, keeping the bend in the plane of `bendHint`.
#include "engine/core/Math.h"

namespace vantage {

class Transform;

namespace ik {

/// Turns `upper` and `lower` (world rotations) so that `end` reaches `target` as far as the
/// chain allows; `bendHint` is a world direction the middle joint should bend towards (zero:
/// the way it bends now). With `keepEndRotation` the end keeps its world rotation (a planted
/// foot). `weight` 0..1 blends from the pose as it was.
void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vec3& target, const Vec3& bendHint,
                  float weight, bool keepEndRotation);

}  // namespace ik
}  // namespace vantage
