#pragma once
// The visible bullet of a killing shot: flies from the muzzle towards the recorded hit point at
// `shootingForce` world units per second of scaled time, spins its model, and once within 0.5
// units of the point makes the victim fall (with the impact sound). It keeps flying after the
// impact until the sequencer removes it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {
class Transform;
}

class Bullet : public vantage::Component {
public:
    /// Distance from the hit point at which the impact applies, world units.
    static constexpr float kImpactDistance = 0.5f;
    /// Spin of the model about its own forward axis, degrees per second of scaled time.
    static constexpr float kSpinDegreesPerSecond = 1200;

    // ---- fields, in declaration order ----
    vantage::ObjectHandle visualTransform;  // the spinning model
    vantage::ObjectHandle hitTransform;     // the body part the player's shot hit
    bool isEnemyShot = false;               // the impact has been applied
    float shootingForce = 0;
    vantage::Vec3 direction{0};
    vantage::Vec3 hitPoint{0};

    void Launch(float shootingForce, vantage::Transform* hitTransform, vantage::Vec3 hitPoint);
    float GetBulletSpeed() const { return shootingForce; }
    vantage::Transform* GetHitEnemyTransform() const;

    void Update() override;

private:
    void Move(float dt);
    void Spin(float dt);
    void Impact();
};
