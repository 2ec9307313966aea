#include "game/sniper/SantaHandler.h"

using namespace vantage;

namespace {
constexpr float kPushSeconds = 0.25f;
constexpr float kPush = 0.1f;  // velocity change per frame, times the shot direction
}  // namespace

void SantaHandler::Start() {
    animator_ = GetComponent<vantage::Animator>();
    ragdoll_ = GetComponent<vantage::RagdollSwitch>();
}

void SantaHandler::DoHit(float, Transform* hit_Transform_Bullet, Vec3 hitPoint_bullet, Rigidbody* rb, Vec3 dir) {
    hit_Body = rb;
    hit_Direction = dir;
    hit_Transform = hit_Transform_Bullet ? ObjectHandle(&hit_Transform_Bullet->gameObject()) : ObjectHandle();
    hit_Point = hitPoint_bullet;
    impactTime = float(Time::TimeSinceStart()) + kPushSeconds;
    isRagdoll = true;
    santaState = SantaState::Ragdoll;
    parts::SetPartEnabled(animator_.Get(), false);
    parts::SwitchToRagdoll(ragdoll_.Get());
}

void SantaHandler::Update() {
    if (!isRagdoll) return;
    if (Time::TimeSinceStart() < impactTime) {
        // Not while paused: the pushes would pile up and fling the body away on resume.
        if (Rigidbody* body = hit_Body.Get(); body && Time::DeltaTime() > 0)
            body->AddForce(kPush * hit_Direction, ForceMode::VelocityChange);
    } else {
        isRagdoll = false;
    }
}
