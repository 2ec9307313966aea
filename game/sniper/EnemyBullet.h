#pragma once
// The visible bullet an armed enemy fires: flies straight to its aim point at `moveSpeed` world
// units per second of scaled time, drawn until it gets there, and hurts the player when it touches
// the player's body. Its contacts are what its path crosses each frame as well as what enters its
// trigger. It leaves from inside its shooter's rifle, so its shooter (rifle and body) is never a
// contact.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {
class Rigidbody;
class Transform;
}  // namespace vantage

class EnemyBullet : public vantage::Component {
public:
    vantage::Ref<vantage::Rigidbody> rb_bullet;  // own; found at start
    vantage::ObjectHandle fire_Pin;              // the muzzle it was fired from
    vantage::Vec3 target_Pos{0};                 // world point it flies to
    float moveSpeed = 200;
    bool isMove = false;
    float damage_Count = 0;
    /// The character that fired it; colliders of its hierarchy are passed through. Unset, the
    /// character is the nearest ancestor of the muzzle with a ragdoll switch.
    vantage::ObjectHandle shooter;

    /// Starts the flight from muzzle `firePoint` to world point `dir` with `damage`.
    void GetTarget(vantage::Vec3 dir, vantage::Transform* firePoint, float damage);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(vantage::Collider& other) override;
    void OnBecameInvisible() override;

private:
    vantage::Collider* FirstColliderCrossed(const vantage::Vec3& from, const vantage::Vec3& to) const;
    bool IsShooters(const vantage::Collider& collider) const;
    /// The bullet's contact with `other`: the player is hurt, the bullet is gone either way.
    void Meet(vantage::Collider& other);
    /// At its aim point: what draws it is put away.
    void HideSpent();

    vantage::Vec3 origin_{0};  // where it was fired from, if its fire point is gone when it lands
};
