// The hand-over of the last kill to the shot cinematic, its sounds, and the blood effects.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/KillingShot.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

void GameManager::StartActionCamera(Transform* hitTransform, Vec3 hitPoint) {
    if (!killing_shot::Launch(_player.Get(), actionCam_Bullet, actionCamera.Get(), hitTransform, hitPoint)) {
        // Without its cinematic the last kill still falls and still wins the mission.
        killing_shot::FallWithoutCinematic(hitTransform);
        ShowVictoryPanel();
        return;
    }
    isActionCamera = true;
}

void GameManager::PlayActionCameraFireSound() {
    killing_shot::PlayFireSound(aud.Get(), fire_Sound, travel_Sound.Get());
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
