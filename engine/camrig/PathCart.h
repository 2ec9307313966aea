#pragma once
// Moves its object along a spline path at a steady speed, in path units (world units along the
// path) per second of scaled time: slow motion slows it, a time scale of 0 stops it. The camera
// rig system steps every cart once a frame after LateUpdate.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class SplinePath;

class PathCart : public Component {
public:
    /// The path to ride; none leaves the cart where it is.
    Ref<SplinePath> path;
    /// World units along the path per second of scaled time (negative runs backwards).
    float speed = 0;
    /// Distance from the path's first point, world units.
    float position = 0;
    /// At an end of an open path: start over from the other end (else stop there).
    bool loop = false;
    /// Turn the object to face along the path.
    bool alignToPath = true;

    /// Rides `newPath` from the current `position`.
    void SetPath(SplinePath* newPath);
    /// Stopped at the far end of an open path (or at its start when running backwards).
    bool AtEnd() const;

    /// Advances by `dt` seconds (scaled) and places the object.
    void Step(float dt);
    /// Puts the object at `position` on the path.
    void Place();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantage
