/*
 * Caches the cart and virtual camera in Awake, then InitDolly hands them a path and a target;
 * whichever of the two is missing is skipped.
 */
#include "game/cinematics/CameraCartController.h"

#include "engine/camrig/PathCart.h"
#include "engine/camrig/SplinePath.h"
#include "engine/camrig/VirtualCamera.h"
#include "engine/core/GameObject.h"

using namespace vantage;

void CameraCartController::Awake() {
    cart = GetComponent<PathCart>();
    virtualCamera = GetComponentInChildren<VirtualCamera>(true);
}

void CameraCartController::InitDolly(SplinePath* dollyTrack, Transform* target, float speed) {
    if (PathCart* c = cart.Get()) {
        if (speed != 0) c->speed = speed;
        c->SetPath(dollyTrack);
    }
    // A null target clears lookAt, so an earlier target is not kept.
    if (followTarget)
        if (VirtualCamera* cam = virtualCamera.Get())
            cam->lookAt = target ? ObjectHandle(&target->gameObject()) : ObjectHandle();
}
