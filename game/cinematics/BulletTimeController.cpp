/*
 * Directs the killing-shot cinematic in two stages around the flying bullet. StartSequence picks a
 * camera set-up by shot distance, hides the player's rig and the HUD, and sends a camera cart
 * along a path attached to the bullet. Update watches the remaining distance and switches once to
 * a camera at the victim, with slow motion. FinishSequence then restores the time scale and the
 * HUD, reports victory to the hosts and removes what was created. The stages share
 * `trackInstance`, `dollyInstance` and `activeBullet`, which must be destroyed before they are
 * reset.
 */
#include "game/cinematics/BulletTimeController.h"

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/CameraCartController.h"
#include "game/cinematics/TimeScaleController.h"

using namespace vantage;

namespace {

void DestroyObjectOf(Component* c) {
    // Destroys the whole object that carries the component; null is accepted, so callers can pass
    // an empty handle's result.
    if (c) Runtime::Get().GetWorld().Destroy(&c->gameObject());
}

float Yaw(const Quat& rotation) { return math::EulerAngles(rotation).y; }

}  // namespace

// How far a shot lies outside the range. For a range of 10 to 50, a distance of 4 gives 6, 70
// gives 20 and 30 gives 0.
float BulletTrackingSetup::Gap(float distance) const {
    if (distance < minDistance) return minDistance - distance;
    if (distance > maxDistance) return distance - maxDistance;
    return 0;
}

// One and the same set-up must have a track and cover both ends of the margin. A shot of 48 with a
// margin of 5 is refused by a range of 10 to 50, since 53 lies outside it.
bool BulletTimeController::FilmsShot(float distance, float margin) const {
    for (const BulletTrackingSetup& s : bulletTackingSetup)
        if (s.avaliableTrack && s.Covers(distance - margin) && s.Covers(distance + margin)) return true;
    return false;
}

void BulletTimeController::Awake() { timeScaleController = GetComponent<TimeScaleController>(); }

// ---- start ------------------------------------------------------------------------------------

void BulletTimeController::StartSequence(Bullet* bullet, Vec3 target) {
    // Runs before the null check, so a call without a bullet leaves the controller idle.
    ResetVariables();
    if (!bullet) return;
    const float distance = math::Distance(MuzzlePosition(*bullet), target);
    const TargetTrackingSetup* setup = PickFlightSetup(distance);

    activeBullet = bullet;
    targetPosition = target;
    if (setup) CreateFlightCamera(*setup, *bullet);
    if (CameraBrain* brain = cameraBrain.Get()) brain->gameObject().SetActive(true);
    for (ActionCameraHost* host : ActionCameraHosts::InOrder()) {
        FirstPersonPlayer* p = host->ActionCameraPlayer();
        if (!p) continue;
        if (WeaponController* weapon = p->Weapon()) weapon->Unzoom();
        p->Rig().SetActive(false);
    }
    if (GameObject* hud = canvas.Get()) hud->SetActive(false);
    // CartSpeed reads the bullet, the target and the track, so all three have to be set by this
    // point.
    if (CameraCartController* dolly = dollyInstance.Get())
        dolly->InitDolly(trackInstance.Get(), &bullet->transform(), CartSpeed());
    for (ActionCameraHost* host : ActionCameraHosts::InOrder()) host->PlayActionCameraFireSound();
}

// Picks at random among the set-ups that cover the distance. The result may point into
// `clearTracks`, so it is valid only until that list changes.
const TargetTrackingSetup* BulletTimeController::PickFlightSetup(float distance) {
    clearTracks.clear();
    for (const BulletTrackingSetup& s : bulletTackingSetup)
        if (s.Covers(distance)) clearTracks.push_back(s);
    if (const TargetTrackingSetup* picked = PickFromClearTracks()) return picked;

    // No range holds the shot: film it with the nearest one rather than leave the mission
    // without its victory.
    const BulletTrackingSetup* nearest = nullptr;
    // For ranges of 10 to 50 and 70 to 100, a shot of 68 has gaps of 18 and 2 and takes the
    // second. At 60 both gaps are 10, and the strict comparison keeps the one listed first.
    for (const BulletTrackingSetup& s : bulletTackingSetup)
        if (!nearest || s.Gap(distance) < nearest->Gap(distance)) nearest = &s;
    if (nearest)
        Log::Warningf("no flight camera covers a shot of {:.2f} units; using the range {:.2f}..{:.2f}", distance,
                      nearest->minDistance, nearest->maxDistance);
    else
        Log::Warningf("no flight cameras: the shot of {:.2f} units is filmed by the camera in use", distance);
    return nearest;
}

const TargetTrackingSetup* BulletTimeController::PickFromClearTracks() const {
    if (clearTracks.empty()) return nullptr;
    // The upper bound is excluded: three entries give an index from 0 to 2.
    return &clearTracks[size_t(Random::RangeExclusive(0, int(clearTracks.size())))];
}

// The path becomes a child of the bullet and travels with it. Either part may be absent: the dolly
// is created even without a track, and `trackInstance` then stays empty.
void BulletTimeController::CreateFlightCamera(const TargetTrackingSetup& setup, Bullet& bullet) {
    if (CameraPathController* track = setup.avaliableTrack.Get()) {
        // The set-up's own placement in the scene is the path's offset from the bullet.
        if (GameObject* path = Templates::Instantiate(track->path, &bullet.transform())) {
            path->transform().SetLocalPosition(track->transform().Position());
            path->transform().SetLocalRotation(track->transform().Rotation());
            trackInstance = path->GetComponent<SplinePath>();
        }
    }
    if (GameObject* dolly = Templates::Instantiate(setup.avaliableDolly))
        dollyInstance = dolly->GetComponent<CameraCartController>();
}

// Makes the cart reach the end of its path as the bullet reaches the target. At a bullet speed of
// 100 with 50 units to go, the flight takes 0.5 seconds; a path 20 units long then needs 100 * 20
// / 50 = 40 units per second. Without a track or bullet the result is 0, which leaves the cart its
// own speed.
float BulletTimeController::CartSpeed() const {
    SplinePath* track = trackInstance.Get();
    Bullet* bullet = activeBullet.Get();
    if (!track || !bullet) return 0;
    const float d = math::Distance(bullet->transform().Position(), targetPosition);
    if (d <= 0.00001f) return 0;  // already there: the cart keeps its own speed
    return bullet->shootingForce * track->PathLength() / d;
}

// The first host in order whose player has a weapon decides the muzzle.
Vec3 BulletTimeController::MuzzlePosition(const Bullet& bullet) const {
    for (ActionCameraHost* host : ActionCameraHosts::InOrder())
        if (FirstPersonPlayer* p = host->ActionCameraPlayer())
            if (WeaponController* weapon = p->Weapon()) return weapon->ShootingPoint().Position();
    return bullet.transform().Position();  // it was made at the muzzle
}

// ---- flight and impact ------------------------------------------------------------------------

void BulletTimeController::Update() {
    Bullet* bullet = activeBullet.Get();
    // The bullet flies on after the switch, so the flag keeps the camera from changing again every
    // frame.
    if (!bullet || isLastCameraActive) return;
    if (math::Distance(bullet->transform().Position(), targetPosition) < distanceToChangeCamera) ChangeCamera();
}

void BulletTimeController::ChangeCamera() {
    isLastCameraActive = true;
    // The flight camera goes first, because the handles are about to be reused for the victim's.
    // Clearing them also leaves nothing for the final TearDown when no second camera is made.
    TearDown();
    trackInstance = {};
    dollyInstance = {};
    Bullet* bullet = activeBullet.Get();
    // Without a victim there is no second camera, but the slow motion and the finish still run, so
    // the mission gets its victory panel.
    if (Transform* victim = bullet ? bullet->GetHitEnemyTransform() : nullptr) {
        clearTracks.assign(enemyTrackingSetup.begin(), enemyTrackingSetup.end());
        if (const TargetTrackingSetup* setup = PickFromClearTracks())
            CreateVictimCamera(*setup, *victim, Yaw(bullet->transform().Root().Rotation()));
    }
    if (TimeScaleController* slow = timeScaleController.Get()) slow->DoSlowmotion();
    StartRoutine(FinishSequence());
}

// Only the bullet's yaw turns the path, so a steep shot does not tilt it. The path is placed at
// the victim's current position without a parent and stays there while the body falls, whereas the
// cart is given the victim's transform.
void BulletTimeController::CreateVictimCamera(const TargetTrackingSetup& setup, Transform& victim, float yaw) {
    if (CameraPathController* track = setup.avaliableTrack.Get())
        if (GameObject* path = Templates::Instantiate(track->path, victim.Position(), math::AngleAxis(yaw, math::kUp)))
            trackInstance = path->GetComponent<SplinePath>();
    if (GameObject* dolly = Templates::Instantiate(setup.avaliableDolly))
        dollyInstance = dolly->GetComponent<CameraCartController>();
    // Speed 0: the cart keeps the speed of its template.
    if (CameraCartController* d = dollyInstance.Get()) d->InitDolly(trackInstance.Get(), &victim, 0);
}

Routine BulletTimeController::FinishSequence() {
    // Counted in real time, so slow motion does not lengthen the wait.
    co_await WaitRealSeconds(finishingCameraDuration);
    Time::SetTimeScale(1);
    if (GameObject* hud = canvas.Get()) hud->SetActive(true);
    for (ActionCameraHost* host : ActionCameraHosts::InOrder()) host->ShowVictoryPanel();
    TearDown();
    // The list is fetched again because showing the victory panel may have changed which hosts are
    // registered.
    for (ActionCameraHost* host : ActionCameraHosts::InOrder()) host->SetActionCameraRunning(false);
    // Has to come before ResetVariables, which drops the handle to the bullet.
    if (Bullet* bullet = activeBullet.Get()) Runtime::Get().GetWorld().Destroy(&bullet->gameObject());
    ResetVariables();
}

// ---- clean-up ---------------------------------------------------------------------------------

void BulletTimeController::TearDown() {
    DestroyObjectOf(trackInstance.Get());
    DestroyObjectOf(dollyInstance.Get());
}

// Forgets the objects without destroying them; TearDown has to run first for those that should go.
void BulletTimeController::ResetVariables() {
    isLastCameraActive = false;
    trackInstance = {};
    dollyInstance = {};
    activeBullet = {};
    clearTracks.clear();
    targetPosition = Vec3(0);
}
