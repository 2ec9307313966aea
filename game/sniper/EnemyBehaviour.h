#pragma once
// The controller of every human character of a sniper level: armed enemies, counter-snipers,
// hostage takers and the friendly characters that must not be shot. A small state machine: the
// state selects an activity (animation and visible weapons); the editor flags decide how the
// character walks, patrols, shoots and reacts to shots and to other characters falling.
//
// Distances are world units, speeds world units per second, times seconds of scaled game time.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "game/sniper/CharacterParts.h"
#include "game/sniper/EnemyBehaviourPath.h"
#include "game/sniper/EnemyStates.h"

class CivilianHandler;
class CoverPoint;

class EnemyBehaviour : public vantage::Component {
public:
    // ---- fields, in declaration order ----
    vantage::Ref<vantage::Animator> enemy_Animator;          // own; found at start
    vantage::Ref<vantage::RagdollSwitch> helper;                    // own; found at start
    vantage::Ref<vantage::AimIK> aim_Enemy_Ik;            // own, optional; found at start
    vantage::Ref<vantage::AimController> aim_Controller_Enemy;  // own, optional; found at start
    float Health = 100;
    bool isSniper = false;
    bool isDead = false;
    bool isFriendlyNow = false;
    bool isMirrorAnimation = false;
    bool isTimerActivity = false;
    bool getThePositon = false;
    bool runOnEnemyDown = false;
    bool takeAimShot = false;
    enemyStates active_State = enemyStates::idle;
    bool alertOnFire = false;
    float walk_Speed = 1;
    float run_Speed = 2;  // declared for the scenes; every movement uses walk_Speed
    bool waypoint_Movement = false;
    vantage::Ref<WaypointGroup> path;
    int pathCounter = 0;
    bool random_Movement = false;
    float patrolArea = 0;
    vantage::Vec3 startPosition{0};
    vantage::Vec3 targetPositon{0};
    vantage::ObjectHandle cover_Target;
    bool isGetCover = false;
    float timeToFire = 0;
    bool isWalk = false;
    bool shoot = false;
    vantage::ObjectHandle shoot_target;
    bool isShooting = false;
    float damage = 0;
    float fireRate = 1;
    float accuracy = 0;
    vantage::ObjectHandle firePin;
    vantage::TemplateRef bullet_Prefab;
    bool isReloading = false;  // declared for the scenes; nothing sets it
    int mag_Size = 0;
    int ammo_Cont = 0;
    vantage::Ref<vantage::AudioSource> fire_Sound;  // own; found at start
    vantage::Vec3 targetPostion_Bullet{0};
    float fireDelay = 0;
    vantage::ObjectHandle blood_Splatter;
    vantage::ObjectHandle blood_Splash;
    bool isHandGunActive = false;
    vantage::ObjectHandle handGun;
    bool isRifleActive = false;
    vantage::ObjectHandle rifle;
    vantage::ObjectHandle muzzleFlash;
    vantage::Ref<vantage::Rigidbody> hit_Body;
    vantage::Vec3 hit_Direction{0};
    vantage::ObjectHandle hit_Transform;
    vantage::Vec3 hit_Point{0};
    float impactTime = 0;
    bool isRagdoll = false;
    bool isCivil = false;
    vantage::Ref<CivilianHandler> civil;
    vantage::RoutineHandle walk_Routine, run_Routine, reloadRoutine, alertRoutine;
    std::vector<vantage::Ref<CoverPoint>> cover_Point;
    vantage::Ref<vantage::OffscreenIndicator> target_indicator;
    bool isAssignedStartedPos = true;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- states ----
    /// Runs the entry action of `active_State`. Every state change sets the field, then calls this.
    void StateHandler();
    /// For animation events: enter `run`.
    void UpdateState();

    // ---- reactions ----
    /// The player fired (player-fired event).
    void OnFired();
    /// Someone was killed (enemy-death event): counter-snipers set off along their paths.
    void EnemyDied();
    /// Someone went down (enemy-down event): friendly characters that flee run their paths.
    void OnEnemyDown();

    // ---- being shot ----
    /// The player's shot hit body part `hit_Transform_Bullet` (rigid body `rb`) at world point
    /// `hitPoint_bullet`, travelling along `dir`; takes `damage` health points.
    void GetRagdollInfo(float damage, vantage::Transform* hit_Transform_Bullet,
                        vantage::Vec3 hitPoint_bullet, vantage::Rigidbody* rb, vantage::Vec3 dir);
    void DoDamage(float damage);
    /// The fall: limp body, dropped weapons, blood, the hostage set free.
    void ActivateRagdoll();

    /// Reserves a free cover point among the first three of the scene, if any.
    void GetCover();

private:
    void EnterState(enemyStates state);
    void HideWeapons();
    void ShowHandGunOnly();
    void ShowRifleOnly();
    void SetAiming(bool on);
    void SetFullBodySolver(bool on);

    // Movement (EnemyBehaviourMovement.cpp)
    void PathWalking();
    void ReachedPathEnd();
    void Patrolling();
    void NewPatrolTarget();
    vantage::Routine LookAroundRoutine();

    // Combat (EnemyBehaviourCombat.cpp)
    void FiringStep();
    void FireBullet();
    void Reload();
    void SniperCountdown();
    void RestartAlertRoutine();
    void StartSniperShotRoutine();
    vantage::Routine AlertRoutine();
    vantage::Routine ReloadRoutine();
    vantage::Routine SniperShotRoutine();

    // Falling (EnemyBehaviourDamage.cpp)
    void EnterRagdoll();
    void DropWeapon(vantage::GameObject* weapon, vantage::Rigidbody* body);
    void PushFallenBody();
    vantage::Routine BloodSplatterRoutine();

    /// In `ragdoll`: nothing leaves that state, so the reactions leave such a body alone.
    bool IsDown() const { return active_State == enemyStates::ragdoll; }

    vantage::Ref<vantage::FullBodyIK> fullBodySolver_;
    vantage::Ref<vantage::TweenPath> tweenPath_;
    vantage::RoutineHandle sniperShotRoutine_;
    double sceneStartTime_ = 0;  // game time when the character woke with its scene
};
