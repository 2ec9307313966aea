/*
 * Drives a real camera from the winning virtual camera. Apply saves the camera's own pose when it
 * first takes hold, starts a blend whenever the winner changes, and then writes the pose and field
 * of view. Release lets go again, either when Apply finds no winner or when the component is
 * disabled.
 */
#include "engine/camrig/CameraBrain.h"

#include <algorithm>

#include "engine/camrig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"

namespace vantage {

void CameraBrain::OnEnable() { EnabledList<CameraBrain>::Add(this); }

void CameraBrain::OnDisable() {
    EnabledList<CameraBrain>::Remove(this);
    Release();
}

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::Release() {
    active_ = Ref<VirtualCamera>();
    blendLeft_ = 0;
    // Without this check a brain that never took hold would write its default saved pose over the
    // camera.
    if (!holding_) return;
    holding_ = false;
    if (!restoreOnRelease) return;
    transform().SetLocalPosition(savedLocalPosition_);
    transform().SetLocalRotation(savedLocalRotation_);
    if (Camera* cam = OutputCamera()) cam->fieldOfView = savedFov_;
}

void CameraBrain::Apply(float realDt) {
    Camera* cam = OutputCamera();
    VirtualCamera* winner = VirtualCamera::Winner(gameObject().GetWorld());
    if (!cam || !winner) {
        Release();
        return;
    }
    Transform& t = transform();
    if (!holding_) {
        holding_ = true;
        savedLocalPosition_ = t.LocalPosition();
        savedLocalRotation_ = t.LocalRotation();
        savedFov_ = cam->fieldOfView;
    }
    // The blend starts from the pose on show now, so a switch in the middle of a blend carries on
    // without a jump.
    if (winner != active_.Get()) {
        active_ = Ref<VirtualCamera>(winner);
        blendLeft_ = blendSeconds;
        blendFromPosition_ = t.Position();
        blendFromRotation_ = t.Rotation();
        blendFromFov_ = cam->fieldOfView;
    }

    const Transform& v = winner->transform();
    Vec3 position = v.Position();
    Quat rotation = v.Rotation();
    float fov = winner->fieldOfView;
    // The target is read afresh each frame, so a moving winner is tracked during the blend. With
    // blendSeconds 2 and a first step of 0.5, blendLeft_ falls to 1.5 and w is 0.25.
    if (blendLeft_ > 0 && blendSeconds > 0) {
        blendLeft_ = std::max(0.0f, blendLeft_ - realDt);
        const float w = 1.0f - blendLeft_ / blendSeconds;
        position = math::Lerp(blendFromPosition_, position, w);
        rotation = math::Slerp(blendFromRotation_, rotation, w);
        fov = math::Lerp(blendFromFov_, fov, w);
    }
    t.SetPositionAndRotation(position, rotation);
    cam->fieldOfView = fov;
}

}  // namespace vantage
