/*
 * Drives a character through a state field and an entry action: a method sets civilianState, then
 * StateHandler fires the matching animator trigger once. A hit stores the struck body and its
 * direction and enters Ragdolled, which opens a short time window in which Update pushes that
 * body. Start has to find the animator and the ragdoll switch before StateHandler can act on them.
 */
#include "game/sniper/CivilianHandler.h"

#include "game/shared/EventHandler.h"
#include "game/sniper/AnimationTriggers.h"

using namespace vantage;
namespace T = AnimationTriggers;

namespace {
constexpr float kPushSeconds = 0.25f;
constexpr float kPush = 1.5f;     // velocity change per frame, times the shot direction
constexpr float kRunSpeed = 1;    // world units per second
}  // namespace

void CivilianHandler::OnEnable() { EventHandler::playerFired.Subscribe(this, &CivilianHandler::OnFired); }

void CivilianHandler::OnDisable() { EventHandler::playerFired.Unsubscribe(this, &CivilianHandler::OnFired); }

void CivilianHandler::Start() {
    helper = GetComponent<vantage::RagdollSwitch>();
    civilian_Animator = GetComponent<vantage::Animator>();
    StateHandler();
}

void CivilianHandler::Update() {
    if (isRagdoll) {
        if (Time::TimeSinceStart() < impactTime) {
            // Not while paused: the pushes would pile up and fling the body away on resume.
            if (Rigidbody* body = hit_Rigidbody.Get(); body && Time::DeltaTime() > 0)
                body->AddForce(kPush * hit_Direction, ForceMode::VelocityChange);
        } else {
            isRagdoll = false;
        }
    }
    // Scaling by frame time keeps the speed independent of the frame rate: a 0.02 s frame moves
    // 0.02 units.
    if (isRun) transform().SetPosition(transform().Position() + transform().Forward() * (kRunSpeed * Time::DeltaTime()));
}

void CivilianHandler::GetRagdollInfo(Rigidbody* rb, Transform* transform, Vec3 dir, Vec3 hit) {
    hit_Rigidbody = rb;
    hit_Transform = transform ? ObjectHandle(&transform->gameObject()) : ObjectHandle();
    hit_Direction = dir;
    hit_Point = hit;
    civilianState = States::Ragdolled;
    StateHandler();
}

void CivilianHandler::RunOnEnemyDown() {
    civilianState = States::run;
    StateHandler();
    // Movement hangs on this flag, not on the state: entering run without it plays the animation
    // but gets no movement from Update.
    isRun = true;
}

void CivilianHandler::StateHandler() {
    vantage::Animator* animator = civilian_Animator.Get();
    auto trigger = [animator](std::string_view name) { parts::SetTrigger(animator, name); };
    switch (civilianState) {
    case States::Cover: trigger(T::Cover); break;
    case States::idle: trigger(T::Idle); break;
    case States::walk: trigger(T::Walk); break;
    case States::run: trigger(T::Run); break;
    case States::hostaged: trigger(T::Hostage); break;
    case States::Fire: trigger(T::Fire); break;
    // Fires no trigger, so the animator goes on with what it was playing.
    case States::Rifleidle: break;
    case States::walkwithPhone:
        trigger(T::walk_with_Call);
        trigger(T::Walk);
        break;
    case States::Ragdolled:
        // The animator goes off before the ragdoll takes over; left on, it would keep writing
        // poses against the physics.
        parts::SetPartEnabled(animator, false);
        isRagdoll = true;
        // A hit at 10 s pushes until 10.25 s; a further hit sets a new end time.
        impactTime = float(Time::TimeSinceStart()) + kPushSeconds;
        parts::SwitchToRagdoll(helper.Get());
        break;
    case States::pistolIdle: trigger(T::pistolIdle); break;
    }
}
