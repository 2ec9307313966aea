#pragma once
// Walks the first-person rig over the ground. It sits on the rig's root, beside nothing else the
// kit needs: a scene that lets the player move adds it there, and a rig without it stays where
// the scene put it (the sniper's roof). The body is the player's capsule collider; the motor
// sweeps that capsule through the world so that walls stop it (it slides along them), the ground
// carries it, low steps are climbed and a drop is fallen down under gravity. Something that
// walks into the player (a zombie at reach) pushes the player aside instead of passing through.
// The input controller hands over the player's move controls each frame; all motion is in scaled
// time, so a paused game stands still.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class CapsuleCollider;
class FirstPersonPlayer;

class CharacterMotor : public Component {
public:
    /// World units per second walking and running (Shift).
    float walkSpeed = 3.0f;
    float runSpeed = 6.0f;
    /// Downward acceleration while not on the ground, world units per second squared.
    float gravity = 20.0f;
    /// Steps up to this height (world units) are climbed without a jump.
    float stepOffset = 0.3f;
    /// Gap kept between the capsule and what it touches, world units.
    float skinWidth = 0.02f;
    /// How fast something overlapping the body pushes it out, world units per second.
    float pushSpeed = 4.0f;
    /// Layers that block the body (triggers never do). The player's own layer is never in it.
    int collisionMask = ~0;

    /// This frame's move: x right, y forward, each -1..1 (longer than 1 is cut to 1).
    void SetMoveIntent(const Vec2& move, bool run);
    bool Grounded() const { return grounded_; }
    /// The velocity of the last step, world units per second.
    Vec3 Velocity() const { return velocity_; }

    void Update() override;

private:
    struct Body {
        Vec3 bottomOffset{0};  // from the rig's position to the lower cap's centre
        float radius = 0;
        float capSpan = 0;  // from the lower to the upper cap's centre
    };
    bool FindBody(Body& body) const;
    int BlockingMask() const;
    struct Contact {
        float travelled = 0;  // how far the body got, world units
        bool blocked = false;
        Vec3 normal{0};  // of the blocking surface
        Vec3 point{0};   // where it was touched
    };
    /// How far the body can travel from `position` along unit `dir`, up to `distance`.
    Contact Sweep(const Body& body, const Vec3& position, const Vec3& dir, float distance) const;
    Vec3 Slide(const Body& body, Vec3 position, Vec3 delta) const;
    /// The level walk, or the walk lifted over a step when that gets farther and lands on
    /// something no higher than a step.
    Vec3 Walk(const Body& body, const Vec3& position, const Vec3& wish) const;
    Vec3 PushOut(const Body& body, Vec3 position, float dt) const;

    Vec2 move_{0};
    bool run_ = false;
    bool grounded_ = false;
    float fallSpeed_ = 0;
    Vec3 velocity_{0};
};

}  // namespace vantage
