#pragma once
// Moves its object along a line of points at a steady speed (world units per second of scaled
// time), from where it stands through each point in turn; it can loop back to the first point
// or turn round at the ends, and be paused and resumed (an enemy stops on its path to shoot).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

class TweenPath : public Component {
public:
    /// Points as objects (followed where they are now); when empty, `points` (world) are used.
    std::vector<ObjectHandle> waypoints;
    std::vector<Vec3> points;
    float speed = 1;
    /// After the last point, go on to the first again (round and round).
    bool loop = false;
    /// After the last point, walk the points back to the first (and on, with loop).
    bool pingPong = false;
    /// Face the way it moves (turning about the up axis only).
    bool faceDirection = true;
    bool playOnStart = true;
    /// With loop: after the last point the object is put at the first point at once instead of
    /// travelling back to it (traffic that leaves the map and comes in again at its entry).
    bool jumpToFirst = false;
    /// The point it heads for first when it plays (an object set down part-way along its path).
    int startPoint = 0;
    /// Each time a loop starts over from its first point (bound in scene files).
    UiEvent<> onLoop;

    /// Starts from the object's position towards the first point.
    void Play();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    bool IsPlaying() const { return playing_ && !paused_; }
    /// The last point is reached (never for a loop).
    bool Finished() const { return finished_; }
    /// Index of the point being approached.
    int TargetIndex() const { return index_; }

    void Start() override;
    void Update() override;

private:
    /// The points where they are now: `points`, or the waypoints' positions gathered into a buffer
    /// kept from frame to frame (a path's update allocates nothing).
    const std::vector<Vec3>& Points();

    std::vector<Vec3> waypointPositions_;
    bool playing_ = false, paused_ = false, finished_ = false;
    int index_ = 0;
    int direction_ = 1;
};

}  // namespace vantage
