/*
 * Starts the filmed last shot or, without it, the victim's plain fall. Launch returns whether the
 * cinematic began, and a caller that gets false can use FallWithoutCinematic instead;
 * PlayFireSound is separate and skips a missing source.
 */
#include "game/cinematics/KillingShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/ShotVictims.h"

using namespace vantage;

namespace killing_shot {

bool Launch(FirstPersonPlayer* player, const TemplateRef& bulletTemplate, BulletTimeController* sequencer,
            Transform* hitTransform, Vec3 hitPoint) {
    WeaponController* weapon = player ? player->Weapon() : nullptr;
    if (player) player->zoomed = false;
    if (weapon) weapon->Unzoom();

    // Without a weapon the bullet starts at the player's own transform; without a player there is
    // no muzzle and no bullet, which ends in the warning below.
    const Transform* muzzle = weapon ? &weapon->ShootingPoint() : player ? &player->transform() : nullptr;
    GameObject* made = muzzle ? Templates::Instantiate(bulletTemplate, muzzle->Position(), muzzle->Rotation())
                              : nullptr;
    Bullet* bullet = made ? made->GetComponent<Bullet>() : nullptr;
    if (!bullet || !sequencer) {
        Log::Warning("the killing shot has no cinematic (bullet template or sequencer missing)");
        // The object can exist without a Bullet component or a sequencer to film it, so it is
        // destroyed here.
        if (made) Runtime::Get().GetWorld().Destroy(made);
        return false;
    }
    // Launched first, so the sequencer receives a bullet that already has its target.
    bullet->Launch(kBulletSpeed, hitTransform, hitPoint);
    sequencer->StartSequence(bullet, hitPoint);
    return true;
}

void FallWithoutCinematic(Transform* hitTransform) {
    if (hitTransform)
        if (auto fall = ShotVictims::FallOf(*hitTransform)) fall();
}

void PlayFireSound(AudioSource* aud, const ClipRef& fireSound, AudioSource* travel) {
    if (aud) aud->PlayOneShot(fireSound);
    if (travel) travel->Play();
}

}  // namespace killing_shot
