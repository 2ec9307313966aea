/*
 * Registers the components of the shot cinematics by name, with their scene fields and the
 * operations that can be called by string. RegisterCinematicsTypes fetches the shared registry and
 * passes it through three groups: bullet and time control, camera templates, and hit feedback.
 * Members left out here, such as the routine handle of the slow motion or the sequencer's active
 * bullet, are run-time state that the components set themselves.
 */
#include "game/cinematics/CinematicsTypes.h"

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/SplinePath.h"
#include "engine/core/FieldCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Invocables.h"
#include "engine/ui/Text.h"
#include "game/cinematics/BillBoard_HealthBar.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/CameraCartController.h"
#include "game/cinematics/CameraPathController.h"
#include "game/cinematics/DistortionEffect.h"
#include "game/cinematics/FloatingScore.h"
#include "game/cinematics/TimeScaleController.h"
#ifdef VANTAGE_CINEMATICS_HAS_ANIM
#include "game/cinematics/EnemyAnimationController.h"
#endif

using namespace vantage;

namespace {

/// The fields every camera path controller has.
template <typename T>
TypeBuilder<T>& PathFields(TypeBuilder<T>& b) {
    // A member pointer taken through the base has the base's type, so each is cast to a pointer
    // into T, which lets the builder for T accept members that CameraPathController declares. The
    // builder is returned so that callers can chain their own fields.
    return b.Field("path", static_cast<TemplateRef T::*>(&CameraPathController::path))
        .Field("boxCollider", static_cast<Ref<BoxCollider> T::*>(&CameraPathController::boxCollider));
}

void RegisterBulletTime(TypeRegistry& r) {
    r.Add<Bullet>("Bullet")
        .Field("visualTransform", &Bullet::visualTransform)
        .Field("hitTransform", &Bullet::hitTransform)
        .Field("isEnemyShot", &Bullet::isEnemyShot)
        .Field("shootingForce", &Bullet::shootingForce)
        .Field("direction", &Bullet::direction)
        .Field("hitPoint", &Bullet::hitPoint);

    r.Add<TimeScaleController>("TimeScaleController")
        .Field("slowdownFactor", &TimeScaleController::slowdownFactor)
        .Field("slowdownLength", &TimeScaleController::slowdownLength);
    // Only the two requests are callable by name; SlowMotionDelay is the routine that DoSlowmotion
    // starts and keeps the handle of.
    Invocables::Register<TimeScaleController>("TimeScaleController", "DoSlowmotion",
                                              &TimeScaleController::DoSlowmotion);
    Invocables::Register<TimeScaleController>("TimeScaleController", "SpeedUpTime",
                                              &TimeScaleController::SpeedUpTime);

    using B = BulletTimeController;
    // The name in quotes is what the registry knows a field by, so changing a member's spelling
    // does not rename it there.
    r.Add<B>("BulletTimeController")
        .Field("canvas", &B::canvas)
        .Field("player", &B::player)
        .Field("cameraBrain", &B::cameraBrain)
        .Field("bulletTackingSetup", &B::bulletTackingSetup)
        .Field("enemyTrackingSetup", &B::enemyTrackingSetup)
        .Field("distanceToChangeCamera", &B::distanceToChangeCamera)
        .Field("finishingCameraDuration", &B::finishingCameraDuration)
        .Field("isLastCameraActive", &B::isLastCameraActive);
}

void RegisterCameraTemplates(TypeRegistry& r) {
    r.Add<CameraCartController>("CameraCartController").Field("followTarget", &CameraCartController::followTarget);

    auto bulletPaths = r.Add<BulletCameraPathController>("BulletCameraPathController");
    PathFields(bulletPaths).Field("mask", &BulletCameraPathController::mask);
    auto enemyPaths = r.Add<EnemyCameraPathController>("EnemyCameraPathController");
    PathFields(enemyPaths).Field("excludedMasks", &EnemyCameraPathController::excludedMasks);
#ifdef VANTAGE_CINEMATICS_HAS_ANIM
    // The same macro guards the header's include above, so a build without it has neither the type
    // nor its operation.
    r.Add<EnemyAnimationController>("EnemyAnimationController");
    Invocables::Register<EnemyAnimationController>("EnemyAnimationController", "DisableAnimator",
                                                   &EnemyAnimationController::DisableAnimator);
#endif
}

void RegisterHitFeedback(TypeRegistry& r) {
    r.Add<FloatingScore>("FloatingScore").Field("scorelabel", &FloatingScore::scorelabel);
    Invocables::Register<FloatingScore>("FloatingScore", "GetScore", &FloatingScore::GetScore);
    Invocables::Register<FloatingScore>("FloatingScore", "DestroyPopup", &FloatingScore::DestroyPopup);
    // These two have no fields registered; DistortionEffect, for one, finds its renderer itself in
    // OnEnable.
    r.Add<BillBoard_HealthBar>("BillBoard_HealthBar");
    r.Add<DistortionEffect>("DistortionEffect");
}

}  // namespace

void RegisterCinematicsTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    RegisterBulletTime(r);
    RegisterCameraTemplates(r);
    RegisterHitFeedback(r);
}
