#pragma once
// One zombie: it flickers in at its spawn point (FlickerFade), then walks or runs straight at the
// player, screams once when it is closer than 1.5 units, and from then on attacks where it stands
// (its attack animation's events pick the blow and land it). The player's shots (hit dispatch of
// layer 17) take its health; at 0 it falls as a ragdoll pushed along the shot, reports its death
// once, shows "+25", leaves blood, and flickers out of existence a few seconds later.
//
// Distances are world units, speeds world units per second, times seconds of scaled game time.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/zombie/ZombieState.h"

namespace vantage {
class Animator;
class RagdollSwitch;
class Rigidbody;
class SpriteRenderer;
}  // namespace vantage
class FlickerFade;

class Zombie_Behavior : public vantage::Component {
public:
    /// Screams, and lands blows, only closer than this to the player.
    static constexpr float kReach = 1.5f;
    static constexpr float kBlowDamage = 5.0f;
    static constexpr int kScore = 25;
    /// The blood pool's height.
    static constexpr float kPoolHeight = -0.242f;

    // ---- fields, in declaration order ----
    vantage::Ref<vantage::Animator> anim;
    vantage::Ref<vantage::RagdollSwitch> helper;
    bool isMovement = false;
    bool ScreamBeforeRun = false;
    bool isDead = false;
    vantage::Ref<vantage::Rigidbody> hit_Rigidbody;
    vantage::ObjectHandle hit_Transform;
    vantage::Vec3 hit_Direction{0};
    vantage::Vec3 hit_Point{0};
    /// End of the death push, in scaled seconds since start.
    double impactTime = 0;
    bool isRagdoll = false;
    zombieState current_State = zombieState::idle;
    float health = 100;
    int damage_Count = 0;
    vantage::ObjectHandle target;
    float target_Offset = 0;
    vantage::ObjectHandle health_Bar;
    vantage::Ref<vantage::SpriteRenderer> health_Slider;
    float maxHealth = 0;
    vantage::ObjectHandle blood_Splash;
    vantage::ObjectHandle blood_Splatter;
    vantage::TemplateRef floating_Score;
    vantage::Ref<vantage::AudioSource> death_Sound;
    bool isWalk = false;
    float walk_Speed = 1;
    bool isRun = false;
    float run_Speed = 3;
    vantage::Ref<FlickerFade> flicker;
    /// The voice of the scream and of each blow (editor; either may be empty).
    vantage::Ref<vantage::AudioSource> scream_Sound;
    vantage::Ref<vantage::AudioSource> attack_Sound;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void StateHandler();
    /// End of the spawn-in flicker: walk or run, half and half.
    void UpdateStartState();
    // Animation events.
    void AttackAfterScream();
    void RandomAttack();
    void AttackPlayer();
    /// A shot from the hit dispatch: body part, its transform, shot direction, hit point, damage.
    void GetRagdollInfo(vantage::Rigidbody* rb, vantage::Transform* transform, vantage::Vec3 dir,
                        vantage::Vec3 hit, int damage);
    void OnFired() {}
    void UpdateHealthBar(float v);

private:
    void DoDamage();
    void Step(float speed);
    void ShowFloatingScore();
    vantage::Routine ShowBloodSplatter();
    vantage::Routine DeathWait();
    vantage::Transform* Target() const;

    vantage::RoutineHandle bloodRoutine_;
    vantage::RoutineHandle deathWait_;
};
