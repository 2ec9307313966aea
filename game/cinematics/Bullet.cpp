/*
 * Moves and spins a bullet each frame, then tests its distance to the hit point. Launch fixes a
 * straight direction once, so the flight does not follow a victim who moves. The impact is retried
 * each frame until a victim is found, and `isEnemyShot` then ends the testing.
 */
#include "game/cinematics/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/cinematics/ShotVictims.h"

using namespace vantage;

void Bullet::Launch(float force, Transform* hit, Vec3 point) {
    const Vec3 toHit = point - transform().Position();
    // Normalising a vector of almost no length would divide by zero; a zero direction leaves the
    // bullet where it is.
    direction = glm::length(toHit) > 0.00001f ? glm::normalize(toHit) : Vec3(0);
    hitTransform = hit ? ObjectHandle(&hit->gameObject()) : ObjectHandle();
    shootingForce = force;
    hitPoint = point;
    // Re-arms the impact, so a bullet can be launched again.
    isEnemyShot = false;
}

Transform* Bullet::GetHitEnemyTransform() const {
    GameObject* o = hitTransform.Get();
    return o ? &o->transform() : nullptr;
}

void Bullet::Update() {
    const float dt = Time::DeltaTime();
    Move(dt);
    Spin(dt);
    Impact();
}

void Bullet::Move(float dt) { transform().Translate(direction * shootingForce * dt, Space::World); }

void Bullet::Spin(float dt) {
    if (GameObject* visual = visualTransform.Get())
        visual->transform().Rotate(math::kForward, kSpinDegreesPerSecond * dt, Space::Self);
}

void Bullet::Impact() {
    if (isEnemyShot || math::Distance(transform().Position(), hitPoint) > kImpactDistance) return;
    Transform* part = GetHitEnemyTransform();
    // The body part was never given or no longer exists.
    if (!part) return;
    std::function<void()> fall = ShotVictims::FallOf(*part);
    if (!fall) return;  // not a character: looked for again next frame
    for (ActionCameraHost* host : ActionCameraHosts::InOrder()) {
        host->PlayImpactSound();
        fall();
    }
    isEnemyShot = true;
}
