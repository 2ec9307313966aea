// Hearing shots, alert, cover, firing back, reloading and the counter-sniper's decisive shot.
#include "game/sniper/EnemyBehaviour.h"

#include "engine/scene/SceneLoader.h"
#include "game/sniper/AnimationTriggers.h"
#include "game/sniper/CoverPoint.h"
#include "game/sniper/EnemyBullet.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

namespace {
constexpr float kAlertSeconds = 2;
constexpr float kReloadSeconds = 2.5f;
constexpr float kSniperAimSeconds = 1;
constexpr float kAimShotDamage = 100;
constexpr int kCoverCandidates = 3;  // only the scene's first three cover points take part
}  // namespace

// One shot can set off several reactions in turn, and a later one overrides the state of an
// earlier one. With alertOnFire, waypoint_Movement and isShooting set and runOnEnemyDown off, the
// state goes from alert to run to Shooting, and the character ends up firing.
void EnemyBehaviour::OnFired() {
    if (isDead || IsDown()) return;
    if (alertOnFire) {
        if (isGetCover) GetCover();
        if (isWalk) {
            isWalk = false;
            // Has to come before EnterState, which starts the alert routine; afterwards it would
            // stop that routine too.
            StopAllRoutines();
        }
        StopRoutine(walk_Routine);
        SetAiming(false);
        EnterState(enemyStates::alert);
        alertOnFire = false;  // only the first shot heard alerts
    }
    if (waypoint_Movement && !runOnEnemyDown && active_State != enemyStates::drunkWalk) {
        isWalk = true;
        EnterState(enemyStates::run);
    }
    if (isShooting) {
        // Also true when the block above has just started a run, so a shooter with waypoints stops
        // here and fires standing.
        if (isWalk) {
            isWalk = false;
            StopAllRoutines();
        }
        parts::PausePath(tweenPath_.Get());
        StopRoutine(walk_Routine);
        SetAiming(true);
        // A target that is already set is kept; the player only fills an empty one.
        if (vantage::AimController* aim = aim_Controller_Enemy.Get(); aim && !parts::AimTarget(*aim))
            if (GameManager* mission = GameManager::instance)
                parts::SetAimTarget(*aim, parts::PlayerTransform(*mission));
        EnterState(enemyStates::Shooting);
    }
}

// The dying character raises this event itself. DoDamage sets isDead before that, so a killed
// sniper does not send itself running.
void EnemyBehaviour::EnemyDied() {
    if (!isSniper || isDead || IsDown()) return;
    EnterState(enemyStates::run);
    waypoint_Movement = true;
}

// There is no isDead test because DoDamage never marks a friendly character dead; IsDown is what
// shows its fall.
void EnemyBehaviour::OnEnemyDown() {
    if (!isFriendlyNow || !runOnEnemyDown || IsDown()) return;
    EnterState(enemyStates::run);
    waypoint_Movement = true;
}

void EnemyBehaviour::RestartAlertRoutine() {
    StopRoutine(alertRoutine);
    alertRoutine = StartRoutine(AlertRoutine());
}

Routine EnemyBehaviour::AlertRoutine() {
    // EnterRagdoll stops this routine through alertRoutine, so a body that falls during the wait
    // does not start to walk.
    co_await WaitSeconds{kAlertSeconds};
    // Runs its path while the state stays `alert`.
    parts::SetTrigger(enemy_Animator.Get(), AnimationTriggers::Run);
    waypoint_Movement = true;
    isWalk = true;
}

void EnemyBehaviour::GetCover() {
    // Pick among the first three at random until a free one comes up; with none free there is
    // nothing to wait for.
    auto freeAt = [this](int i) {
        CoverPoint* point = cover_Point[size_t(i)].Get();
        return point && !point->isOccupied && point->cover_Position;
    };
    // The loops below index three entries, so a scene with fewer points offers no cover at all.
    if (int(cover_Point.size()) < kCoverCandidates) return;
    bool anyFree = false;
    for (int i = 0; i < kCoverCandidates; ++i) anyFree = anyFree || freeAt(i);
    if (!anyFree) return;
    // A character that already holds a place skips the loop and reserves no second one. Draws may
    // repeat: with one point free, each try finds it with a chance of one in three.
    while (!cover_Target) {
        int i = Random::RangeInclusive(0, kCoverCandidates - 1);
        if (!freeAt(i)) continue;
        CoverPoint* point = cover_Point[size_t(i)].Get();
        cover_Target = point->cover_Position;
        point->isOccupied = true;
    }
}

void EnemyBehaviour::FiringStep() {
    GameManager* mission = GameManager::instance;
    if (!mission) return;
    // A missing player also reads as 0, so the shooter then stands down as it does after the
    // player's death.
    if (parts::PlayerHitPoints(*mission) > 0) {
        // accuracy is a spread, so larger values shoot wider: 0.5 shifts each axis by up to 0.5
        // units, and 0 aims at the exact position.
        if (GameObject* target = shoot_target.Get())
            targetPostion_Bullet = target->transform().Position() +
                                   Vec3(Random::Range(-accuracy, accuracy), Random::Range(-accuracy, accuracy),
                                        Random::Range(-accuracy, accuracy));
        if (isSniper) {
            parts::PlayUnlessPlaying(fire_Sound.Get());
            parts::ClearPlayerZoom(*mission);
            // The shot comes from the sniper, hurting or not: the HUD flashes with its arrow
            // pointing back at it.
            if (takeAimShot) parts::DamagePlayer(*mission, kAimShotDamage, &gameObject());
            else parts::ShootAtPlayer(*mission, gameObject());
            mission->InnocentKill("Mission Failed");
            // Both flags go off so that the sniper takes this shot once, not in every frame.
            isShooting = false;
            shoot = false;
        } else if (ammo_Cont > 0) {
            if (Time::TimeSinceStart() > fireDelay) {
                FireBullet();
            } else {
                // Darkens the flash that FireBullet lit, in the first frame spent waiting for the
                // next shot.
                parts::SetShown(muzzleFlash, false);
            }
        } else {
            // isShooting stays on through the reload; only shoot goes off, and the Shooting state
            // sets it again afterwards.
            shoot = false;
            parts::SetShown(muzzleFlash, false);
            SetAiming(false);
            EnterState(enemyStates::Reload);
        }
    } else {
        // With isShooting off, later shots by the player no longer bring this character back to
        // Shooting through OnFired.
        isShooting = false;
        SetAiming(false);
        SetFullBodySolver(false);
        EnterState(enemyStates::idle_LookAround);
    }
}

void EnemyBehaviour::FireBullet() {
    parts::PlayUnlessPlaying(fire_Sound.Get());
    parts::SetShown(muzzleFlash, true);
    if (GameObject* pin = firePin.Get()) {
        Transform& muzzle = pin->transform();
        if (GameObject* bullet = Templates::Instantiate(bullet_Prefab, muzzle.Position(), muzzle.Rotation()))
            if (EnemyBullet* flight = bullet->GetComponent<EnemyBullet>()) {
                flight->shooter = ObjectHandle(&gameObject());
                flight->GetTarget(targetPostion_Bullet, &muzzle, damage);
            }
    }
    // Counts down even when no bullet could be made, so the magazine still runs empty and the
    // reload follows.
    --ammo_Cont;
    // fireRate is the seconds between shots: firing at 10 s with a rate of 0.5 holds the next shot
    // until after 10.5 s.
    fireDelay = float(Time::TimeSinceStart()) + fireRate;
}

void EnemyBehaviour::Reload() {
    // The count is full at once; the wait in ReloadRoutine is what delays the next shot.
    ammo_Cont = mag_Size;
    StopRoutine(reloadRoutine);
    reloadRoutine = StartRoutine(ReloadRoutine());
}

Routine EnemyBehaviour::ReloadRoutine() {
    co_await WaitSeconds{kReloadSeconds};
    SetAiming(true);
    EnterState(enemyStates::Shooting);
}

// With timeToFire at 5, AimShoot begins after about 5 s and the shot follows about one second
// later.
void EnemyBehaviour::SniperCountdown() {
    if (timeToFire > 0) {
        timeToFire -= Time::DeltaTime();
    } else {
        EnterState(enemyStates::AimShoot);
        // Cleared so that the state is entered once. Otherwise every frame would restart the
        // aiming wait and the shot would never come.
        isTimerActivity = false;
    }
}

// The handle is kept so that DoDamage and EnterRagdoll can cancel a shot still being aimed.
void EnemyBehaviour::StartSniperShotRoutine() {
    StopRoutine(sniperShotRoutine_);
    sniperShotRoutine_ = StartRoutine(SniperShotRoutine());
}

Routine EnemyBehaviour::SniperShotRoutine() {
    co_await WaitSeconds{kSniperAimSeconds};
    // The next firing step takes the decisive shot.
    isShooting = true;
    shoot = true;
}
