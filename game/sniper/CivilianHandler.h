#pragma once
// A bystander of a sniper level: plays one activity, falls as a ragdoll when shot, and runs
// away when the enemy holding it as a hostage goes down. Shooting one does not fail the mission.
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "game/sniper/CharacterParts.h"
#include "game/sniper/CivilianHandlerStates.h"

class CivilianHandler : public vantage::Component {
public:
    // ---- fields, in declaration order ----
    vantage::Ref<vantage::Rigidbody> hit_Rigidbody;
    vantage::Vec3 hit_Direction{0};
    vantage::ObjectHandle hit_Transform;
    vantage::Vec3 hit_Point{0};
    float impactTime = 0;  // game time until which the fallen body is pushed
    bool isRagdoll = false;
    vantage::Ref<vantage::RagdollSwitch> helper;  // own; found at start
    States civilianState = States::idle;
    vantage::Ref<vantage::Animator> civilian_Animator;  // own; found at start
    bool isRun = false;  // running forward, 1 world unit per second

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// Civilians do not react to the shots they hear.
    void OnFired() {}
    /// The player's shot hit body part `transform` (rigid body `rb`) at `hit`, along `dir`.
    void GetRagdollInfo(vantage::Rigidbody* rb, vantage::Transform* transform, vantage::Vec3 dir,
                        vantage::Vec3 hit);
    /// Enter `run` and run forward (bound in scenes; a captor's fall does the same).
    void RunOnEnemyDown();
    /// Runs the entry action of `civilianState`.
    void StateHandler();
};
