// The hand-over of the last kill to the shot cinematic, its sounds, and the blood effects.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/ShotVictims.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

namespace {
/// World units per second of scaled time.
constexpr float kCinematicBulletSpeed = 25;
}  // namespace

void GameManager::StartActionCamera(Transform* hitTransform, Vec3 hitPoint) {
    FirstPersonPlayer* player = _player.Get();
    WeaponController* weapon = player ? player->Weapon() : nullptr;
    if (player) player->zoomed = false;
    if (weapon) weapon->Unzoom();

    const Transform* muzzle = weapon ? &weapon->ShootingPoint() : player ? &player->transform() : nullptr;
    GameObject* made = muzzle ? Templates::Instantiate(actionCam_Bullet, muzzle->Position(), muzzle->Rotation())
                              : nullptr;
    Bullet* bullet = made ? made->GetComponent<Bullet>() : nullptr;
    BulletTimeController* sequencer = actionCamera.Get();
    if (!bullet || !sequencer) {
        // Without its cinematic the last kill still falls and still wins the mission.
        Log::Warning("the killing shot has no cinematic (bullet template or sequencer missing)");
        if (made) Runtime::Get().GetWorld().Destroy(made);
        if (hitTransform)
            if (auto fall = ShotVictims::FallOf(*hitTransform)) fall();
        ShowVictoryPanel();
        return;
    }
    bullet->Launch(kCinematicBulletSpeed, hitTransform, hitPoint);
    sequencer->StartSequence(bullet, hitPoint);
    isActionCamera = true;
}

void GameManager::PlayActionCameraFireSound() {
    if (AudioSource* source = aud.Get()) source->PlayOneShot(fire_Sound);
    if (AudioSource* travel = travel_Sound.Get()) travel->Play();
}

void GameManager::PlayImpactSound() {
    if (AudioSource* impact = impact_Sound.Get()) impact->Play();
}

void GameManager::DrawBloodImpact(Transform* hit_transform, Vec3 hit_position) {
    // The template's own rotation is kept; the wound then moves with the body part.
    GameObject* wound = Templates::Instantiate(blood_Wound);
    if (!wound) return;
    wound->transform().SetPosition(hit_position);
    if (hit_transform) wound->transform().SetParent(hit_transform, true);
}

void GameManager::ShowBlood(Transform* hitPosition, Vec3 Hit_Point) {
    const Quat rotation = hitPosition ? hitPosition->Rotation() : math::Identity();
    Templates::Instantiate(blood_Splatter, Hit_Point, rotation);
}
