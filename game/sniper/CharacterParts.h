#pragma once
// What the sniper characters use of the animation layer, the first-person kit and the mission
// controller's player, in one place. Every call skips a part that is missing: the optional parts
// of a character (aim solver, aim controller, full-body solver, tween path, indicator, weapons)
// may be absent, and so may the mission controller's player.
#include <string_view>

#include "engine/anim/AimController.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/OffscreenIndicator.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/anim/TweenPath.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class GameManager;

namespace parts {

void SetTrigger(vantage::Animator* animator, std::string_view trigger);
/// Enables or disables a component that may be missing.
void SetPartEnabled(vantage::Component* part, bool enabled);
void SwitchToRagdoll(vantage::RagdollSwitch* ragdoll);
/// What the aim controller aims at, or nullptr.
vantage::Transform* AimTarget(const vantage::AimController& aim);
void SetAimTarget(vantage::AimController& aim, vantage::Transform* target);
void PausePath(vantage::TweenPath* path);
/// Shows or hides an object that may be missing.
void SetShown(const vantage::ObjectHandle& object, bool shown);
void PlayUnlessPlaying(vantage::AudioSource* source);

// The mission controller's first-person player; each is a no-op (or 0, or nullptr) without one.
vantage::Transform* PlayerTransform(const GameManager& mission);
float PlayerHitPoints(const GameManager& mission);
/// Clears the zoom flag; the weapon controller lowers the scope with it.
void ClearPlayerZoom(GameManager& mission);
/// The player takes `damage` through its apply-damage operation (not melee), from `from` (the
/// attacker, whose place the HUD's damage arrow points at) or from nobody.
void DamagePlayer(GameManager& mission, float damage, vantage::GameObject* from = nullptr);
/// A harmless shot at the player from `from` that the HUD shows (FirstPersonPlayer::NoteShotAt).
void ShootAtPlayer(GameManager& mission, const vantage::GameObject& from);

}  // namespace parts
