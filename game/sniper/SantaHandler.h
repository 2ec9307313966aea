#pragma once
// The Santa character: any hit brings it down as a ragdoll, pushed along the shot for a moment.
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "game/sniper/CharacterParts.h"

/// Santa's life: animated until the first hit, a ragdoll from then on.
enum class SantaState : int {
    Animated = 0,
    Ragdoll = 1,
};

class SantaHandler : public vantage::Component {
public:
    vantage::Ref<vantage::Rigidbody> hit_Body;
    vantage::Vec3 hit_Direction{0};
    vantage::ObjectHandle hit_Transform;
    vantage::Vec3 hit_Point{0};
    float impactTime = 0;  // seconds of scaled game time: the end of the push
    bool isRagdoll = false;  // the push is running
    SantaState santaState = SantaState::Animated;

    void Start() override;
    void Update() override;

    /// The weapon's hit on layer 22. The damage is not used: any hit brings Santa down, and a
    /// further hit restarts the push from the new hit.
    void DoHit(float damage, vantage::Transform* hit_Transform_Bullet, vantage::Vec3 hitPoint_bullet,
               vantage::Rigidbody* rb, vantage::Vec3 dir);

private:
    vantage::Ref<vantage::Animator> animator_;
    vantage::Ref<vantage::RagdollSwitch> ragdoll_;
};
