/*
 * Moves its object along a list of points at constant speed. Play resets the run, and Update
 * spends the frame's distance point by point, so a fast mover can pass several in one frame. At
 * the end of the list it turns round, wraps to the first point or finishes, depending on pingPong
 * and loop.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace vantage {

const std::vector<Vec3>& TweenPath::Points() {
    // Waypoint objects take precedence over fixed points and are read anew each time, so the path
    // follows them as they move.
    if (waypoints.empty()) return points;
    waypointPositions_.clear();
    for (const ObjectHandle& w : waypoints)
        if (GameObject* o = w.Get()) waypointPositions_.push_back(o->transform().Position());
    return waypointPositions_;
}

void TweenPath::Start() {
    if (playOnStart) Play();
}

void TweenPath::Play() {
    playing_ = true;
    paused_ = false;
    finished_ = false;
    // The object is not placed at the start point; it travels there from wherever it stands.
    index_ = startPoint;
    direction_ = 1;
}

void TweenPath::Update() {
    if (!playing_ || paused_ || finished_) return;
    const std::vector<Vec3>& pts = Points();
    if (pts.empty()) {
        finished_ = true;
        return;
    }
    Transform& t = transform();
    float budget = speed * Time::DeltaTime();
    // Spend this frame's distance, passing as many points as it reaches.
    for (int guard = 0; budget > 0 && guard < int(pts.size()) * 2 + 2; ++guard) {
        // Covers a startPoint out of range and a list that shrank because a waypoint no longer
        // resolves.
        index_ = std::clamp(index_, 0, int(pts.size()) - 1);
        const Vec3 here = t.Position(), goal = pts[size_t(index_)];
        // Height is ignored so the object stays upright on slopes; a near-zero length gives no
        // direction to face.
        const Vec3 flat = Vec3(goal.x - here.x, 0, goal.z - here.z);
        if (faceDirection && glm::length(flat) > 1e-4f) t.SetRotation(math::LookRotation(flat));
        const float dist = glm::distance(here, goal);
        if (dist > budget) {
            t.SetPosition(math::MoveTowards(here, goal, budget));
            return;
        }
        t.SetPosition(goal);
        // Coinciding points cost no distance, so the guard ends the loop: with 3 points, after 8
        // steps at most.
        budget -= dist;
        const int n = int(pts.size());
        int next = index_ + direction_;
        if (next >= n || next < 0) {
            if (pingPong && n > 1) {
                direction_ = -direction_;
                // With 3 points, the end at index 2 leads back to 1, and the start at 0 leads to 1
                // again.
                next = index_ + direction_;
                if (!loop && direction_ > 0) {  // back at the first point: a single round trip
                    finished_ = true;
                    return;
                }
            } else if (loop) {
                next = 0;
                if (jumpToFirst && n > 1) {
                    t.SetPosition(pts[0]);
                    // Already standing on the first point, so the second is the next goal.
                    next = 1;
                    budget = 0;  // this frame's distance ends at the exit
                }
                onLoop.Invoke();
                if (!playing_ || paused_) return;  // a handler may stop it
            } else {
                finished_ = true;
                return;
            }
        }
        index_ = next;
    }
}

}  // namespace vantage
