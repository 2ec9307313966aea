// Taking the player's shot, dying, handing the last kill to the cinematic, and the fall.
#include "game/sniper/EnemyBehaviour.h"

#include "engine/anim/FaceExpression.h"
#include "engine/kit/ShotEffects.h"
#include "game/shared/EventHandler.h"
#include "game/shared/ModeRegistry.h"
#include "game/sniper/CivilianHandler.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

namespace {
constexpr float kPushSeconds = 0.25f;
constexpr float kBloodSplatterSeconds = 2;
constexpr float kCinematicPush = 0.25f;  // extra push while the bullet-time cinematic runs
constexpr float kPush = 0.75f;
constexpr float kWeaponDropImpulse = 2;  // times the frame time, along the character's forward
}  // namespace

void EnemyBehaviour::GetRagdollInfo(float damage, Transform* hit_Transform_Bullet, Vec3 hitPoint_bullet,
                                    Rigidbody* rb, Vec3 dir) {
    hit_Body = rb;
    hit_Direction = dir;
    hit_Transform = hit_Transform_Bullet ? ObjectHandle(&hit_Transform_Bullet->gameObject()) : ObjectHandle();
    hit_Point = hitPoint_bullet;
    DoDamage(damage);
}

void EnemyBehaviour::DoDamage(float damage) {
    if (Health > 0) Health -= damage;
    if (Health > 0) {
        if (auto* face = GetComponent<FaceExpression>()) face->Wince();  // hit, still standing
        return;
    }

    if (isFriendlyNow) {
        // Never counts as dead: every later hit falls and fails again.
        ActivateRagdoll();
        if (GameManager* mission = GameManager::instance) mission->InnocentKill("You Killed The Innocent");
        if (ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission)) daily->InnocentKill();
        return;
    }
    if (isDead) return;

    isDead = true;
    isShooting = false;
    // A counter-sniper shot while taking aim must not fire from the ground.
    StopRoutine(sniperShotRoutine_);
    EventHandler::enemyDeath.Raise();  // the mission controller counts the kill here
    parts::PausePath(tweenPath_.Get());
    SetAiming(false);
    SetFullBodySolver(false);
    parts::SetPartEnabled(enemy_Animator.Get(), false);
    if (isWalk) {
        isWalk = false;
        random_Movement = false;
        waypoint_Movement = false;
    }
    StopRoutine(reloadRoutine);

    // The last kill: the body falls when the cinematic bullet arrives.
    GameObject* part = hit_Transform.Get();
    Transform* partTransform = part ? &part->transform() : nullptr;
    GameManager* mission = GameManager::instance;
    if (mission && mission->IsWinningKill()) {
        mission->StartActionCamera(partTransform, hit_Point);
        return;
    }
    ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission);
    if (daily && daily->KillTargetReached()) {
        daily->StartActionCamera(partTransform, hit_Point);
        return;
    }
    ActivateRagdoll();
}

void EnemyBehaviour::ActivateRagdoll() {
    EventHandler::SendEnemyDown();
    if (GameObject* splash = blood_Splash.Get()) {
        splash->transform().SetPosition(hit_Point);
        splash->SetActive(true);
        shot_effects::LandOnFloorBelow(*splash, hit_Point, nullptr);  // its drops fall to the floor
    }
    StartRoutine(BloodSplatterRoutine());
    impactTime = float(Time::TimeSinceStart()) + kPushSeconds;
    EnterState(enemyStates::ragdoll);

    Rigidbody* rifleBody = nullptr;
    if (GameObject* r = rifle.Get()) rifleBody = r->GetComponentInChildren<Rigidbody>(true);
    DropWeapon(handGun.Get(), handGun ? handGun->GetComponent<Rigidbody>() : nullptr);
    DropWeapon(rifle.Get(), rifleBody);

    if (isCivil)
        if (CivilianHandler* hostage = civil.Get()) hostage->RunOnEnemyDown();  // the hostage flees
}

void EnemyBehaviour::EnterRagdoll() {
    isShooting = false;
    if (vantage::OffscreenIndicator* marker = target_indicator.Get()) {
        // A marker on the character's own root is switched off rather than hiding the body.
        if (&marker->gameObject() == &gameObject())
            marker->SetEnabled(false);
        else
            marker->gameObject().SetActive(false);
    }
    isTimerActivity = false;
    SetAiming(false);
    SetFullBodySolver(false);
    parts::SetPartEnabled(enemy_Animator.Get(), false);
    parts::SwitchToRagdoll(helper.Get());
    if (isWalk) {
        isWalk = false;
        random_Movement = false;
        waypoint_Movement = false;
    }
    StopRoutine(reloadRoutine);
    StopRoutine(alertRoutine);
    // A patrol's look-around or a sniper's aim would otherwise wake the body up again.
    StopRoutine(walk_Routine);
    StopRoutine(sniperShotRoutine_);
    isRagdoll = true;
}

void EnemyBehaviour::DropWeapon(GameObject* weapon, Rigidbody* body) {
    if (!weapon) return;
    weapon->transform().SetParent(nullptr, true);
    if (!body) return;
    body->AddForce(kWeaponDropImpulse * Time::DeltaTime() * transform().Forward(), ForceMode::Impulse);
}

void EnemyBehaviour::PushFallenBody() {
    if (Time::TimeSinceStart() >= impactTime) {
        isRagdoll = false;
        return;
    }
    Rigidbody* body = hit_Body.Get();
    // A paused frame is no frame of the push: its velocity changes would pile up and fling the
    // body away on resume.
    if (!body || Time::DeltaTime() <= 0) return;
    GameManager* mission = GameManager::instance;
    if (mission && mission->isActionCamera) body->AddForce(kCinematicPush * hit_Direction, ForceMode::VelocityChange);
    // The daily mission's cinematic pushes gently; everywhere else the full push.
    const ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission);
    const float push = daily && daily->ActionCameraRunning() ? kCinematicPush : kPush;
    body->AddForce(push * hit_Direction, ForceMode::VelocityChange);
}

Routine EnemyBehaviour::BloodSplatterRoutine() {
    co_await WaitSeconds{kBloodSplatterSeconds};
    GameObject* splatter = blood_Splatter.Get();
    if (!splatter) co_return;
    splatter->SetActive(true);
    if (GameObject* part = hit_Transform.Get()) {
        Vec3 under = part->transform().Position();
        Vec3 at = splatter->transform().Position();
        splatter->transform().SetPosition(Vec3(under.x, at.y, under.z));
    }
}
