#pragma once
// The action-camera request that the two mission controllers make on their last kill: the player
// leaves the scope, the cinematic bullet is made at the muzzle, launched at the hit point and
// handed to the sequencer, which films it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {
class AudioSource;
class ClipRef;
class FirstPersonPlayer;
class Transform;
}  // namespace vantage
class BulletTimeController;

namespace killing_shot {

/// World units per second of scaled time.
constexpr float kBulletSpeed = 25;

/// Launches the killing shot. False when the bullet template or the sequencer is missing: then no
/// bullet is left in the scene and the caller ends the mission without its cinematic.
bool Launch(vantage::FirstPersonPlayer* player, const vantage::TemplateRef& bulletTemplate,
            BulletTimeController* sequencer, vantage::Transform* hitTransform, vantage::Vec3 hitPoint);

/// Without its cinematic the victim still falls (the body part's owner, if any).
void FallWithoutCinematic(vantage::Transform* hitTransform);

/// The shot as the sequencer starts: `aud` plays `fireSound` once, `travel` starts.
void PlayFireSound(vantage::AudioSource* aud, const vantage::ClipRef& fireSound, vantage::AudioSource* travel);

}  // namespace killing_shot
