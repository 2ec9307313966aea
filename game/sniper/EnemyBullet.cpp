#include "game/sniper/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/EventHandler.h"

using namespace vantage;

namespace {
/// Scaled seconds an unseen bullet lingers.
constexpr float kUnseenLifetime = 5;
}  // namespace

void EnemyBullet::GetTarget(Vec3 dir, Transform* firePoint, float damage) {
    fire_Pin = firePoint ? ObjectHandle(&firePoint->gameObject()) : ObjectHandle();
    if (firePoint && !shooter.Get()) {
        Transform* character = firePoint;
        while (character && !character->gameObject().GetComponent<RagdollSwitch>()) character = character->Parent();
        shooter = ObjectHandle(character ? &character->gameObject() : &firePoint->gameObject());
    }
    target_Pos = dir;
    isMove = true;
    damage_Count = damage;
    origin_ = transform().Position();
}

void EnemyBullet::Start() { rb_bullet = GetComponent<Rigidbody>(); }

void EnemyBullet::Update() {
    if (!isMove || IsDestroying()) return;
    const Vec3 from = transform().Position();
    const Vec3 to = math::MoveTowards(from, target_Pos, moveSpeed * Time::DeltaTime());
    transform().SetPosition(to);
    if (to == target_Pos) HideSpent();
    // A bullet covers several units a frame, more than a body is wide: what its path crossed
    // this frame counts as entered, not only what it overlaps at the end of the frame.
    if (Collider* crossed = FirstColliderCrossed(from, to)) Meet(*crossed);
}

Collider* EnemyBullet::FirstColliderCrossed(const Vec3& from, const Vec3& to) const {
    const float length = math::Distance(from, to);
    if (length <= 0) return nullptr;
    static std::vector<RaycastHit> hits;  // every bullet's, every frame: kept
    Physics::RaycastAll(hits, from, (to - from) / length, length, layers::kAll, QueryTriggerInteraction::Collide);
    for (const RaycastHit& hit : hits) {
        Collider* c = hit.collider.Get();
        if (c && &c->gameObject() != &gameObject() && !IsShooters(*c)) return c;
    }
    return nullptr;
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    if (!IsShooters(other)) Meet(other);
}

bool EnemyBullet::IsShooters(const Collider& collider) const {
    const GameObject* character = shooter.Get();
    return character && collider.transform().IsChildOf(character->transform());
}

void EnemyBullet::Meet(Collider& other) {
    if (IsDestroying() || gameObject().IsDestroying()) return;  // met something already
    if (other.gameObject().Layer() == FirstPersonPlayer::kPlayerLayer) {
        // The HUD points back at the shooter.
        if (auto* player = other.gameObject().GetComponentInParent<FirstPersonPlayer>()) {
            GameObject* pin = fire_Pin.Get();
            player->NoteHitFrom(pin ? pin->transform().Position() : origin_);
        }
        EventHandler::playerHit.Raise(damage_Count);
    }
    Runtime::Get().GetWorld().Destroy(&gameObject());
}

void EnemyBullet::HideSpent() {
    // Its aim point lies scattered round the player's head: a bullet that stayed drawn there would
    // hang in the air a step from the eye, a still yellow rod, until its lifetime ends. It stays,
    // unseen, and still meets what enters it.
    for (const ObjectHandle& child : transform().Children())
        if (GameObject* part = child.Get()) part->SetActive(false);
}

void EnemyBullet::OnBecameInvisible() {
    Invoke("DestroyUnseen", [this] { Runtime::Get().GetWorld().Destroy(&gameObject()); }, kUnseenLifetime);
}
