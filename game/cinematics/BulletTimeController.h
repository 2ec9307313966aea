#pragma once
// Stages the cinematic of a killing shot: hides the player's rig and the HUD, flies a camera along
// a path carried by the bullet, switches near the target to a camera around the victim while
// time slows down, and after `finishingCameraDuration` real seconds restores normal time and
// tells the mode controllers to show their victory panels. One per mission scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/cinematics/TrackingSetup.h"

namespace vantage {
class CameraBrain;
class FirstPersonPlayer;
class SplinePath;
}  // namespace vantage
class Bullet;
class CameraCartController;
class TimeScaleController;

class BulletTimeController : public vantage::Component {
public:
    // ---- fields, in declaration order ----
    vantage::ObjectHandle canvas;  // the gameplay HUD root
    vantage::Ref<vantage::FirstPersonPlayer> player;
    vantage::Ref<vantage::CameraBrain> cameraBrain;
    std::vector<BulletTrackingSetup> bulletTackingSetup;
    std::vector<TargetTrackingSetup> enemyTrackingSetup;
    /// World units from the target point at which the impact phase begins.
    float distanceToChangeCamera = 0;
    /// Real seconds the impact phase lasts.
    float finishingCameraDuration = 0;
    vantage::Ref<TimeScaleController> timeScaleController;  // on this object; found at creation
    vantage::Ref<vantage::SplinePath> trackInstance;
    vantage::Ref<CameraCartController> dollyInstance;
    vantage::Ref<Bullet> activeBullet;  // set exactly while a sequence runs
    vantage::Vec3 targetPosition{0};
    std::vector<TargetTrackingSetup> clearTracks;
    bool isLastCameraActive = false;

    /// Films `activeBullet` on its way to `targetPosition`.
    void StartSequence(Bullet* activeBullet, vantage::Vec3 targetPosition);
    /// Some flight set-up with a path films every shot within `margin` units of `distance`.
    bool FilmsShot(float distance, float margin) const;
    vantage::Routine FinishSequence();

    void Awake() override;
    void Update() override;

    /// The flight set-up for a shot of `distance` world units: a random one among those whose
    /// range holds it; when none does, the one whose range lies nearest (so that the last kill
    /// still ends in the victory); nullptr when there are none at all.
    const TargetTrackingSetup* PickFlightSetup(float distance);

private:
    void ChangeCamera();
    /// A uniformly random element of `clearTracks`, or nullptr.
    const TargetTrackingSetup* PickFromClearTracks() const;
    void CreateFlightCamera(const TargetTrackingSetup& setup, Bullet& bullet);
    void CreateVictimCamera(const TargetTrackingSetup& setup, vantage::Transform& victim, float yaw);
    float CartSpeed() const;
    vantage::Vec3 MuzzlePosition(const Bullet& bullet) const;
    void TearDown();
    void ResetVariables();
};
