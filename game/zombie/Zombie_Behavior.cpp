/*
 * Runs one zombie from its first step to its fade-out. Update walks or runs it towards the player
 * until it is within reach, where it screams once; from there animation events carry it on through
 * AttackAfterScream, RandomAttack and AttackPlayer. Shots enter at GetRagdollInfo, which stores
 * the hit for DoDamage and the death effects to read. Changing state means setting current_State
 * and then calling StateHandler, which does the entry work. Death turns on the ragdoll, raises the
 * kill event and starts the timed blood pool and fade.
 */
#include "game/zombie/Zombie_Behavior.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/ShotEffects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/FloatingScore.h"
#include "game/shared/EventHandler.h"
#include "game/zombie/FlickerFade.h"
#include "game/zombie/ZombieManager.h"

using namespace vantage;

namespace {
// Multiplies the shot's direction; as a velocity change it acts the same on light and heavy body
// parts.
constexpr float kDeathPush = 1.25f;
constexpr double kPushSeconds = 0.25;
constexpr float kPoolDelay = 3;
constexpr float kLieBeforeFading = 4;

// Does nothing when the handle resolves to no object.
void Show(const ObjectHandle& h, bool shown) {
    if (GameObject* o = h.Get()) o->SetActive(shown);
}
}  // namespace

void Zombie_Behavior::OnEnable() { EventHandler::playerFired.Subscribe(this, &Zombie_Behavior::OnFired); }

void Zombie_Behavior::OnDisable() { EventHandler::playerFired.Unsubscribe(this, &Zombie_Behavior::OnFired); }

Transform* Zombie_Behavior::Target() const {
    GameObject* t = target.Get();
    return t ? &t->transform() : nullptr;
}

void Zombie_Behavior::Start() {
    anim = GetComponent<Animator>();
    helper = GetComponent<RagdollSwitch>();
    // Without a manager or a player the target stays empty: the zombie then walks straight ahead,
    // never screams and lands no blow.
    if (ZombieManager* manager = ZombieManager::instance)
        if (FirstPersonPlayer* p = manager->player.Get()) target = p->gameObject().Handle();
    flicker = GetComponent<FlickerFade>();
    // Must come before UpdateHealthBar, which divides by maxHealth and gives up when it is 0.
    maxHealth = health;
    StateHandler();
    UpdateHealthBar(health);
    if (!death_Sound.Get()) death_Sound = GetComponent<AudioSource>();
}

void Zombie_Behavior::StateHandler() {
    Animator* a = anim.Get();
    auto trigger = [a](const char* name) {
        if (a) a->SetTrigger(name);
    };
    switch (current_State) {
        case zombieState::idle: trigger("Idle"); break;
        // No trigger is sent, so the animator stays in whatever state it is in.
        case zombieState::idle_Eat: break;
        case zombieState::walk: trigger("Walk"); isMovement = true; break;
        case zombieState::run: trigger("Run"); isMovement = true; break;
        case zombieState::attack: trigger("Attack"); break;
        case zombieState::scream:
            trigger("Scream");
            if (AudioSource* s = scream_Sound.Get()) s->Play();
            break;
        case zombieState::ragdolled_Dead:
            isMovement = false;
            if (RagdollSwitch* r = helper.Get()) r->SetRagdoll(true);
            // Further shots at the body enter this state again. isDead lets the kill event and the
            // score popup through the first time only, while the push below is renewed with each
            // hit.
            if (!isDead) {
                Show(health_Bar, false);
                EventHandler::enemyDeath.Raise();
                ShowFloatingScore();
            }
            isDead = true;
            isRagdoll = true;
            impactTime = Time::TimeSinceStart() + kPushSeconds;
            break;
    }
}

void Zombie_Behavior::UpdateStartState() {
    // A zombie shot during its spawn-in stays down: walking would slide its root under the ragdoll.
    if (isDead) return;
    // 1 to 50 walks and 51 to 100 runs, an even chance.
    if (Random::RangeInclusive(1, 100) < 51) {
        isWalk = true;
        current_State = zombieState::walk;
    } else {
        isRun = true;
        current_State = zombieState::run;
    }
    StateHandler();
}

// Moves along the present facing first and turns afterwards, so a turn affects the next frame's
// step. The aim point is at the zombie's own height, which keeps the body upright. When it all but
// coincides with the zombie there is no direction to look in, and the turn is skipped.
void Zombie_Behavior::Step(float speed) {
    Transform& t = transform();
    t.SetPosition(t.Position() + t.Forward() * speed * Time::DeltaTime());
    if (Transform* goal = Target()) {
        const Vec3 g = goal->Position();
        const Vec3 aim(g.x + target_Offset, t.Position().y, g.z);
        if (glm::length(aim - t.Position()) > 1e-4f) t.LookAt(aim);
    }
}

void Zombie_Behavior::Update() {
    if (isMovement) {
        if (isWalk) Step(walk_Speed);
        if (isRun) Step(run_Speed);
    }
    // ScreamBeforeRun works as a latch: once set, this branch does not run again, even if the
    // player leaves and returns.
    if (Transform* goal = Target(); goal && !ScreamBeforeRun && glm::distance(transform().Position(), goal->Position()) < kReach) {
        current_State = zombieState::scream;
        StateHandler();
        // Clearing both flags is what halts the zombie, as isMovement stays true.
        isWalk = false;
        isRun = false;
        ScreamBeforeRun = true;
    }
    if (isRagdoll) {
        if (Time::TimeSinceStart() < impactTime) {
            // Not while paused: the pushes would pile up and fling the body away on resume.
            if (Rigidbody* rb = hit_Rigidbody.Get(); rb && Time::DeltaTime() > 0)
                rb->AddForce(hit_Direction * kDeathPush, ForceMode::VelocityChange);
        } else {
            // Cleared so that the wait starts once per hit. A new hit sets it again and the wait
            // begins anew: a last hit at 10 s pushes until 10.25 s and asks for the fade at 14.25
            // s.
            isRagdoll = false;
            StopRoutine(deathWait_);
            deathWait_ = StartRoutine(DeathWait());
        }
    }
}

void Zombie_Behavior::AttackAfterScream() {
    current_State = zombieState::attack;
    StateHandler();
}

void Zombie_Behavior::RandomAttack() {
    Animator* a = anim.Get();
    if (!a) return;
    // 60 to 99 slaps left (40%), 20 to 59 slaps right (40%), 0 to 19 bites (20%).
    const int r = Random::RangeInclusive(0, 99);
    if (r >= 60)
        a->SetTrigger("Slapleft");
    else if (r >= 20)
        a->SetTrigger("Slapright");
    else
        a->SetTrigger("NeckBite");
}

void Zombie_Behavior::AttackPlayer() {
    if (AudioSource* s = attack_Sound.Get()) s->Play();
    Transform* goal = Target();
    // The distance is measured again at the moment of the blow, so a player who has stepped out of
    // reach hears the attack but is not hurt.
    if (!goal || !(glm::distance(transform().Position(), goal->Position()) < kReach)) return;
    // The HUD's damage arrow points back at the zombie that struck.
    if (auto* player = goal->gameObject().GetComponent<FirstPersonPlayer>()) player->NoteHitFrom(transform().Position());
    EventHandler::playerHit.Raise(kBlowDamage);
}

// All the hit data is stored before DoDamage runs, because the push, the splash, the popup and the
// delayed pool read it from the fields.
void Zombie_Behavior::GetRagdollInfo(Rigidbody* rb, Transform* hitTransform, Vec3 dir, Vec3 hit, int damage) {
    hit_Rigidbody = rb;
    hit_Transform = hitTransform ? hitTransform->gameObject().Handle() : ObjectHandle();
    hit_Direction = dir;
    hit_Point = hit;
    damage_Count = damage;
    DoDamage();
}

void Zombie_Behavior::DoDamage() {
    // With 100 health and 40 damage the hits leave 60, 20 and -20; the third goes on to the death
    // below. A body already at 0 or less loses no more, but still runs the steps that follow.
    if (health > 0) {
        health -= float(damage_Count);
        UpdateHealthBar(health);
    }
    if (health > 0) return;
    if (AudioSource* s = death_Sound.Get()) s->Play();
    UpdateHealthBar(health);
    if (GameObject* splash = blood_Splash.Get()) {
        // Attached to the part that was hit so that it moves with the falling body. The position
        // is set after the parent, so it ends at the hit point.
        if (GameObject* part = hit_Transform.Get()) splash->transform().SetParent(&part->transform());
        splash->transform().SetPosition(hit_Point);
        splash->SetActive(true);
        shot_effects::LandOnFloorBelow(*splash, hit_Point, nullptr);  // its drops fall to the floor
    }
    StopRoutine(bloodRoutine_);
    bloodRoutine_ = StartRoutine(ShowBloodSplatter());
    current_State = zombieState::ragdolled_Dead;
    StateHandler();
}

void Zombie_Behavior::UpdateHealthBar(float v) {
    SpriteRenderer* bar = health_Slider.Get();
    if (!bar || maxHealth == 0) return;
    // Health below 0 gives a bar of width 0, not a negative one.
    bar->size.x = std::clamp(v / maxHealth, 0.0f, maxHealth);
}

// Appears at the stored hit point, unrotated. A template that cannot be built costs the popup and
// nothing else.
void Zombie_Behavior::ShowFloatingScore() {
    GameObject* popup = Templates::Instantiate(floating_Score, hit_Point, Quat(1, 0, 0, 0));
    if (!popup) return;
    popup->SetActive(true);
    if (FloatingScore* score = popup->GetComponentInChildren<FloatingScore>()) score->GetScore(kScore);
}

Routine Zombie_Behavior::ShowBloodSplatter() {
    co_await WaitSeconds(kPoolDelay);
    // Both handles are resolved after the wait, as the objects may have gone in those 3 seconds.
    GameObject* pool = blood_Splatter.Get();
    GameObject* part = hit_Transform.Get();
    if (!pool) co_return;
    pool->SetActive(true);
    // The body may have slid since the hit, so the pool goes where the part lies now, or stays in
    // place if the part is gone.
    const Vec3 below = part ? part->transform().Position() : pool->transform().Position();
    pool->transform().SetPosition({below.x, pool->transform().Position().y, below.z});
    // Detached from the zombie so that the pool remains when the body is destroyed. The fixed
    // height is set last, once no parent can shift it.
    pool->transform().SetParent(nullptr, true);
    pool->transform().SetPosition({below.x, kPoolHeight, below.z});
}

Routine Zombie_Behavior::DeathWait() {
    co_await WaitSeconds(kLieBeforeFading);
    // The fade hides the body and destroys it if DestroyOnFinish is set. Without a FlickerFade the
    // body stays where it lies.
    if (FlickerFade* f = flicker.Get()) f->Flicker(true);
}
