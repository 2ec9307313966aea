/*
 * Advances a distance along a spline path and puts the object there. Step moves and limits the
 * distance, then Place asks the path for the point and, if wanted, the direction.
 */
#include "engine/camrig/PathCart.h"

#include <algorithm>
#include <cmath>

#include "engine/camrig/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/render/EnabledList.h"

namespace vantage {

void PathCart::OnEnable() { EnabledList<PathCart>::Add(this); }
void PathCart::OnDisable() { EnabledList<PathCart>::Remove(this); }

void PathCart::SetPath(SplinePath* newPath) {
    path = Ref<SplinePath>(newPath);
    Place();
}

bool PathCart::AtEnd() const {
    const SplinePath* p = path.Get();
    if (!p || p->looped || loop) return false;
    const float length = p->PathLength();
    // The exact comparison works because Step snaps the position onto the ends.
    return speed >= 0 ? position >= length : position <= 0;
}

void PathCart::Step(float dt) {
    SplinePath* p = path.Get();
    if (!p) return;
    const float length = p->PathLength();
    position += speed * dt;
    if (length <= 0) {
        position = 0;
    } else if (p->looped || loop) {
        // fmod keeps the sign, so running backwards needs the correction: on a path of length 10,
        // -3 becomes 7.
        position = std::fmod(position, length);
        if (position < 0) position += length;
    } else {
        // Steps of float seconds add up to a hair short of the end; count that as the end.
        const float snap = 1e-5f * std::max(length, 1.0f);
        // On a path of length 10 the snap is 0.0001, so 9.99995 becomes exactly 10.
        position = std::clamp(position, 0.0f, length);
        if (position > length - snap) position = length;
        if (position < snap) position = 0;
    }
    Place();
}

void PathCart::Place() {
    SplinePath* p = path.Get();
    if (!p) return;
    Transform& t = transform();
    const Vec3 at = p->EvaluatePositionAtDistance(position);
    if (alignToPath)
        t.SetPositionAndRotation(at, math::LookRotation(p->EvaluateTangentAtDistance(position)));
    else
        t.SetPosition(at);
}

}  // namespace vantage
