/*
 * Tests whether a camera path's surroundings are free, by sweeping a box or by overlapping it once
 * in place. Both tests count a missing box as clear and log what blocked them before returning
 * false.
 */
#include "game/cinematics/CameraPathController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using namespace vantage;

bool BulletCameraPathController::CheckIfPathISClear(Transform& target, float distance, Quat orientation) {
    BoxCollider* box = boxCollider.Get();
    if (!box) return true;
    const Vec3 center = target.TransformPoint(box->center);
    const Vec3 halfExtents = box->size * 0.5f;
    // The mask is inverted because it lists layers to ignore: with only bit 2 set, everything but
    // layer 2 blocks.
    const auto hit = Physics::BoxCast(center, halfExtents, target.Forward(), orientation, distance, ~mask);
    if (!hit) return true;
    GameObject* blocker = hit->gameObject.Get();
    Log::Error(blocker ? blocker->Name() : std::string("(gone)"));
    return false;
}

bool EnemyCameraPathController::CheckIfPathISClear(Transform& target, float, Quat orientation) {
    BoxCollider* box = boxCollider.Get();
    if (!box) return true;
    // Only the position is added, so the centre offset does not turn or scale with the target,
    // unlike in the sweep.
    const Vec3 center = target.Position() + box->center;
    const Vec3 halfExtents = box->size * 0.5f;
    for (Collider* c : Physics::OverlapBox(center, halfExtents, orientation)) {
        const int layer = c->gameObject().Layer();
        if (std::find(excludedMasks.begin(), excludedMasks.end(), layer) != excludedMasks.end()) {
            Log::Message(c->gameObject().Name());
            Log::Error("not free");
            return false;
        }
    }
    return true;
}
