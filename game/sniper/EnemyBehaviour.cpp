// Lifecycle, the per-frame update and the entry actions of the states.
#include "game/sniper/EnemyBehaviour.h"

#include "game/shared/EventHandler.h"
#include "game/sniper/AnimationTriggers.h"
#include "game/sniper/CoverPoint.h"
#include "game/sniper/GameManager.h"

using namespace vantage;
namespace T = AnimationTriggers;

void EnemyBehaviour::Awake() {
    // Characters wake with their scene: this is the scene's start for the patrol's turn limit.
    sceneStartTime_ = Time::TimeSinceStart();
}

// Each subscription has its match in OnDisable; one left behind would keep calling a character
// that is disabled or gone.
void EnemyBehaviour::OnEnable() {
    EventHandler::playerFired.Subscribe(this, &EnemyBehaviour::OnFired);
    EventHandler::enemyDeath.Subscribe(this, &EnemyBehaviour::EnemyDied);
    EventHandler::enemyDown.Subscribe(this, &EnemyBehaviour::OnEnemyDown);
}

void EnemyBehaviour::OnDisable() {
    EventHandler::playerFired.Unsubscribe(this, &EnemyBehaviour::OnFired);
    EventHandler::enemyDeath.Unsubscribe(this, &EnemyBehaviour::EnemyDied);
    EventHandler::enemyDown.Unsubscribe(this, &EnemyBehaviour::OnEnemyDown);
}

// The component handles are resolved before StateHandler runs, because the entry action of the
// starting state already uses the animator and, for some states, the aim parts or the ragdoll
// switch.
void EnemyBehaviour::Start() {
    // Rebuilt from the scene on start. GetCover looks at the first three entries only, so the
    // order in which the world returns the points decides which ones are candidates.
    cover_Point.clear();
    for (CoverPoint* point : gameObject().GetWorld().FindObjectsOfType<CoverPoint>())
        cover_Point.emplace_back(point);
    enemy_Animator = GetComponent<vantage::Animator>();
    helper = GetComponent<vantage::RagdollSwitch>();
    fire_Sound = GetComponent<AudioSource>();
    // With the flag off, the startPosition set beforehand is kept.
    if (isAssignedStartedPos) startPosition = transform().Position();
    aim_Enemy_Ik = GetComponent<vantage::AimIK>();
    aim_Controller_Enemy = GetComponent<vantage::AimController>();
    fullBodySolver_ = GetComponent<vantage::FullBodyIK>();
    tweenPath_ = GetComponent<vantage::TweenPath>();
    target_indicator = GetComponentInChildren<vantage::OffscreenIndicator>(true);
    // A target set in the scene wins over the player. If neither is there, the handle stays empty
    // and FiringStep leaves targetPostion_Bullet as it was.
    if (!shoot_target)
        if (GameManager* mission = GameManager::instance)
            if (Transform* player = parts::PlayerTransform(*mission)) shoot_target = &player->gameObject();
    StateHandler();
    if (!isFriendlyNow) parts::SetShown(muzzleFlash, false);
}

void EnemyBehaviour::Update() {
    if (!isDead && isWalk) {
        PathWalking();
        // The second test keeps Patrolling from moving the character in a frame in which
        // PathWalking has ended the walk.
        if (isWalk) Patrolling();
    }
    if (isRagdoll) PushFallenBody();
    // Both flags are needed. isShooting marks a character engaged in the fight, while shoot is the
    // trigger that goes off during a reload and comes back with the Shooting state.
    if (shoot && isShooting) FiringStep();
    if (isTimerActivity) SniperCountdown();
}

// An animation event can still arrive after the fall, and must not set the body running.
void EnemyBehaviour::UpdateState() {
    if (IsDown()) return;
    EnterState(enemyStates::run);
}

// The field is set first because StateHandler reads the state from it. There is no test for an
// unchanged state: entering the current one again fires its trigger and restarts its routine.
void EnemyBehaviour::EnterState(enemyStates state) {
    active_State = state;
    StateHandler();
}

// Runs once per call, not per frame; Update works from flags such as isWalk and shoot instead. A
// state sets the flags it needs but does not clear those of the state before: idle, for one,
// leaves isWalk as it was, so a caller that wants the character to stand clears it first.
void EnemyBehaviour::StateHandler() {
    vantage::Animator* animator = enemy_Animator.Get();
    auto trigger = [animator](std::string_view name) { parts::SetTrigger(animator, name); };
    switch (active_State) {
    case enemyStates::Aim:
        HideWeapons();
        trigger(T::Aim);
        break;
    case enemyStates::Cover:
        trigger(T::Cover);
        break;
    case enemyStates::drunkWalk:
        HideWeapons();
        trigger(T::drunkWalk);
        isWalk = true;
        break;
    case enemyStates::pistol_Idle:
        ShowHandGunOnly();
        trigger(T::pistolIdle);
        break;
    case enemyStates::idle:
        HideWeapons();
        trigger(T::Idle);
        break;
    case enemyStates::idle_LookAround:
        HideWeapons();
        trigger(T::Idle_LookAround);
        break;
    case enemyStates::walk:
        HideWeapons();
        trigger(T::walk);
        // The target is picked before isWalk lets Update move the character, so the first patrol
        // frame already has it.
        NewPatrolTarget();
        isWalk = true;
        break;
    case enemyStates::run:
        HideWeapons();
        trigger(T::Run);
        isWalk = true;
        break;
    case enemyStates::rifleIdle:
        ShowRifleOnly();
        trigger(T::RifleIdle);
        break;
    case enemyStates::Shooting:
        HideWeapons();
        // Opens one half of Update's firing test. Without isShooting the character plays the
        // animation and fires nothing.
        shoot = true;
        trigger(T::ShootingRifle);
        break;
    case enemyStates::Reload:
        trigger(T::Reload);
        Reload();
        break;
    case enemyStates::alert:
        trigger(T::Look);
        RestartAlertRoutine();
        break;
    case enemyStates::listen:
        HideWeapons();
        trigger(T::Listen);
        break;
    case enemyStates::LookAround:
        trigger(T::Look);
        // Stopping the earlier routine first keeps two look-arounds from running at once, since
        // the handle can hold only the newer one.
        StopRoutine(walk_Routine);
        walk_Routine = StartRoutine(LookAroundRoutine());
        break;
    case enemyStates::TakeHostage:
        trigger(T::Hostage);
        ShowHandGunOnly();
        break;
    case enemyStates::ragdoll:
        // No trigger here, as EnterRagdoll switches the animator off.
        EnterRagdoll();
        break;
    case enemyStates::Scared:
        HideWeapons();
        trigger(T::Scared);
        break;
    case enemyStates::talking:
        HideWeapons();
        trigger(T::Talking);
        break;
    case enemyStates::Open_Car:
        HideWeapons();
        trigger(T::OpenCar);
        break;
    case enemyStates::mobile_Call:
        trigger(T::MobileCall);
        HideWeapons();
        break;
    case enemyStates::yell:
        HideWeapons();
        trigger(T::Yell);
        break;
    case enemyStates::walk_Call:
        HideWeapons();
        trigger(T::walk_Call);
        break;
    case enemyStates::walk_Texting:
        HideWeapons();
        trigger(T::walk_Text);
        isWalk = true;
        break;
    case enemyStates::AimShoot:
        trigger(T::AimShoot);
        // Aiming is on throughout the wait in SniperShotRoutine, which then sets both firing
        // flags.
        SetAiming(true);
        StartSniperShotRoutine();
        break;
    case enemyStates::kneeIdle:
        trigger(T::kneeIdle);
        break;
    case enemyStates::standPose:
        HideWeapons();
        trigger(T::StandPose);
        break;
    case enemyStates::BombPlant:
        HideWeapons();
        trigger(T::BombPlant);
        break;
    }
}

// A weapon whose flag is set is left as it is, shown or hidden; this never brings one into view.
void EnemyBehaviour::HideWeapons() {
    if (!isHandGunActive) parts::SetShown(handGun, false);
    if (!isRifleActive) parts::SetShown(rifle, false);
}

// Unlike HideWeapons, this ignores the two active flags, so the rifle disappears even when
// isRifleActive is set.
void EnemyBehaviour::ShowHandGunOnly() {
    parts::SetShown(handGun, true);
    parts::SetShown(rifle, false);
}

void EnemyBehaviour::ShowRifleOnly() {
    parts::SetShown(handGun, false);
    parts::SetShown(rifle, true);
}

// The solver and its controller are switched as a pair, so that neither works on without the
// other.
void EnemyBehaviour::SetAiming(bool on) {
    parts::SetPartEnabled(aim_Enemy_Ik.Get(), on);
    parts::SetPartEnabled(aim_Controller_Enemy.Get(), on);
}

void EnemyBehaviour::SetFullBodySolver(bool on) { parts::SetPartEnabled(fullBodySolver_.Get(), on); }
