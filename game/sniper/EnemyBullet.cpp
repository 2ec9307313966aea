#include "game/sniper/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/EventHandler.h"

using namespace vantage;

namespace {
/// Scaled seconds an unseen bullet lingers.
constexpr float kUnseenLifetime = 5;
}  // namespace

void EnemyBullet::GetTarget(Vec3 dir, Transform* firePoint, float damage) {
    fire_Pin = firePoint ? ObjectHandle(&firePoint->gameObject()) : ObjectHandle();
    target_Pos = dir;
    isMove = true;
    damage_Count = damage;
}

void EnemyBullet::Start() { rb_bullet = GetComponent<Rigidbody>(); }

void EnemyBullet::Update() {
    if (!isMove) return;
    transform().SetPosition(math::MoveTowards(transform().Position(), target_Pos, moveSpeed * Time::DeltaTime()));
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    if (other.gameObject().Layer() == FirstPersonPlayer::kPlayerLayer) EventHandler::playerHit.Raise(damage_Count);
    Runtime::Get().GetWorld().Destroy(&gameObject());
}

void EnemyBullet::OnBecameInvisible() {
    Invoke("DestroyUnseen", [this] { Runtime::Get().GetWorld().Destroy(&gameObject()); }, kUnseenLifetime);
}
