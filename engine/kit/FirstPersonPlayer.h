#pragma once
// The player's body: health, the zoom flag, and the way to the rig's parts. It sits on the
// player object, whose parent is the whole first-person rig (hiding that parent hides the rig);
// the camera, the look and input controllers, the weapon inventory and the weapon controller are
// on it or below it. The body's collider is on layer kPlayerLayer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class Camera;
class InputController;
class LookController;
class WeaponController;
class WeaponInventory;

class FirstPersonPlayer : public Component {
public:
    /// The collision layer of the player's body.
    static constexpr int kPlayerLayer = 11;

    /// Health: 100 is full; the player is dead at 0.
    float hitPoints = 100;
    float maximumHitPoints = 100;
    /// The scope is up. Whoever clears it also lowers the scope: the weapon controller follows
    /// this flag every frame.
    bool zoomed = false;

    /// Takes `damage` health points (negative damage is ignored); `attacker` may be nullptr.
    void ApplyDamage(float damage, GameObject* attacker = nullptr, bool melee = false);
    bool IsDead() const { return hitPoints <= 0; }
    /// Who hurt the player last and whether it was a melee blow.
    GameObject* LastAttacker() const { return lastAttacker_.Get(); }
    bool LastHitWasMelee() const { return lastHitMelee_; }
    /// Where the shot that is about to hurt the player came from (world position), for the
    /// damage direction the HUD shows; an attacker handed to ApplyDamage notes its own position.
    void NoteHitFrom(const Vec3& worldPoint) {
        lastHitFrom_ = worldPoint;
        hitFromKnown_ = true;
    }
    /// The last noted source, if any.
    bool LastHitFrom(Vec3& worldPoint) const {
        if (hitFromKnown_) worldPoint = lastHitFrom_;
        return hitFromKnown_;
    }
    /// A shot at the player from `worldPoint` that does no harm but counts (a counter-sniper's
    /// that ends the mission): the HUD shows it as it shows a hurt, pointing at its source.
    void NoteShotAt(const Vec3& worldPoint) {
        NoteHitFrom(worldPoint);
        ++shotsAt_;
    }
    /// How many such shots have been noted.
    int ShotsAt() const { return shotsAt_; }

    /// The rig's parts, found among this object and its descendants (nullptr when missing).
    Camera* ViewCamera() const;
    LookController* Look() const;
    InputController* InputControl() const;
    WeaponInventory* Inventory() const;
    WeaponController* Weapon() const;
    /// The rig: this object's parent (this object when it has none).
    GameObject& Rig() const;

    void Start() override;

private:
    ObjectHandle lastAttacker_;
    bool lastHitMelee_ = false;
    Vec3 lastHitFrom_{0};
    bool hitFromKnown_ = false;
    int shotsAt_ = 0;
};

}  // namespace vantage
