/*
 * Free functions wrap calls on animation, audio and player objects, so callers can hand over the
 * result of a handle lookup without testing it first. The player functions go through PlayerOf,
 * which resolves the mission controller's handle on every call, so no pointer is kept between
 * frames. The two AimController functions take a reference instead, so there the caller tests the
 * controller.
 */
#include "game/sniper/CharacterParts.h"

#include "engine/core/GameObject.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

namespace parts {

namespace {
FirstPersonPlayer* PlayerOf(const GameManager& mission) { return mission._player.Get(); }
}  // namespace

void SetTrigger(Animator* animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(std::string(trigger));
}

void SetPartEnabled(Component* part, bool enabled) {
    if (part) part->SetEnabled(enabled);
}

void SwitchToRagdoll(RagdollSwitch* ragdoll) {
    if (ragdoll) ragdoll->SetRagdoll(true);
}

Transform* AimTarget(const AimController& aim) {
    GameObject* target = aim.target.Get();
    return target ? &target->transform() : nullptr;
}

// A null target stores an empty handle, so AimTarget then gives null again.
void SetAimTarget(AimController& aim, Transform* target) {
    aim.target = target ? ObjectHandle(&target->gameObject()) : ObjectHandle();
}

void PausePath(TweenPath* path) {
    if (path) path->Pause();
}

void SetShown(const ObjectHandle& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Calls repeated faster than the clip's length do not restart it.
void PlayUnlessPlaying(AudioSource* source) {
    if (source && !source->IsPlaying()) source->Play();
}

Transform* PlayerTransform(const GameManager& mission) {
    FirstPersonPlayer* player = PlayerOf(mission);
    return player ? &player->transform() : nullptr;
}

// The 0 for a missing player makes callers that test for more than 0 treat it like a dead one.
float PlayerHitPoints(const GameManager& mission) {
    FirstPersonPlayer* player = PlayerOf(mission);
    return player ? player->hitPoints : 0;
}

void ClearPlayerZoom(GameManager& mission) {
    if (FirstPersonPlayer* player = PlayerOf(mission)) player->zoomed = false;
}

void DamagePlayer(GameManager& mission, float damage, GameObject* from) {
    if (FirstPersonPlayer* player = PlayerOf(mission)) player->ApplyDamage(damage, from, false);
}

void ShootAtPlayer(GameManager& mission, const GameObject& from) {
    if (FirstPersonPlayer* player = PlayerOf(mission)) player->NoteShotAt(from.transform().Position());
}

}  // namespace parts
