/*
 * Moves the rig once per frame by sweeping an upright capsule through the physics world. Update
 * walks the wished distance, then shifts away from overlapping colliders, then falls or follows
 * the ground; each stage starts where the one before ended, and the transform is written once at
 * the end. Fall speed and the grounded flag carry over between frames, while the move intent is
 * used up by the step.
 */
#include "engine/kit/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/physics/Physics.h"

namespace vantage {

namespace {
// Sweeps and pushes beyond these are not worth a query.
constexpr float kMinTravel = 1e-5f;
constexpr int kSlideSteps = 3;

// The horizontal direction of `v` at unit length, or zero when `v` is almost vertical; callers
// test for that zero.
Vec3 Flat(Vec3 v) {
    v.y = 0;
    const float l = glm::length(v);
    return l > 1e-6f ? v / l : Vec3(0);
}
}  // namespace

void CharacterMotor::SetMoveIntent(const Vec2& move, bool run) {
    const float l = glm::length(move);
    // Only longer moves are cut: (1, 1) becomes about (0.71, 0.71), while a half-tilted stick's
    // (0.5, 0) still walks at half speed.
    move_ = l > 1 ? move / l : move;
    run_ = run;
}

int CharacterMotor::BlockingMask() const { return collisionMask & ~layers::Bit(FirstPersonPlayer::kPlayerLayer); }

bool CharacterMotor::FindBody(Body& body) const {
    FirstPersonPlayer* player = GetComponentInChildren<FirstPersonPlayer>();
    CapsuleCollider* capsule = player ? player->GetComponent<CapsuleCollider>() : nullptr;
    if (!capsule || !capsule->IsActiveAndEnabled()) return false;
    const Transform& t = capsule->transform();
    const ColliderShape shape = capsule->Shape(t.LossyScale());
    // From the capsule's centre to a cap's centre: height 1.8 and radius 0.3 give 0.6, so capSpan
    // is 1.2. A capsule no taller than its diameter gives 0, a sphere.
    const float half = std::max(shape.height * 0.5f - shape.radius, 0.0f);
    const Vec3 center = t.TransformPoint(capsule->center);
    body.radius = shape.radius;
    body.capSpan = 2 * half;
    // The body stands upright whatever the look does to the player's object.
    body.bottomOffset = center - Vec3(0, half, 0) - transform().Position();
    return true;
}

CharacterMotor::Contact CharacterMotor::Sweep(const Body& body, const Vec3& position, const Vec3& dir,
                                              float distance) const {
    Contact c;
    c.travelled = distance;
    if (distance < kMinTravel) {
        c.travelled = 0;
        return c;
    }
    // The probe is a skin thinner than the body, so a surface it rests against is not in the way.
    const float radius = std::max(body.radius - skinWidth, 0.01f);
    const Vec3 p1 = position + body.bottomOffset;
    const Vec3 p2 = p1 + Vec3(0, body.capSpan, 0);
    auto hit = Physics::CapsuleCast(p1, p2, radius, dir, distance + skinWidth, BlockingMask(),
                                    QueryTriggerInteraction::Ignore);
    // A surface the sweep starts inside and moves away from does not hold it back.
    if (!hit || glm::dot(hit->normal, dir) > -1e-3f) return c;
    c.blocked = true;
    c.normal = hit->normal;
    c.point = hit->point;
    // The cast looked one skin farther than asked, and that skin is taken off again: with 0.02, a
    // hit at 0.10 allows 0.08. A hit at 0.01 clamps to 0 instead of moving the body backwards.
    c.travelled = std::clamp(hit->distance - skinWidth, 0.0f, distance);
    return c;
}

// Each pass moves up to the first obstacle and turns the remainder along it, so the body can round
// a corner; what is left after the last pass is dropped. With (0.3, 0, 0.4) left against a wall of
// normal (-1, 0, 0), the next pass runs (0, 0, 0.4).
Vec3 CharacterMotor::Slide(const Body& body, Vec3 position, Vec3 delta) const {
    for (int i = 0; i < kSlideSteps; ++i) {
        const float length = glm::length(delta);
        if (length < kMinTravel) break;
        const Vec3 dir = delta / length;
        const Contact c = Sweep(body, position, dir, length);
        position += dir * c.travelled;
        if (!c.blocked) break;
        // What is left runs along the wall; walls are met side-on, so the slide stays level.
        const Vec3 wall = Flat(c.normal);
        delta = dir * (length - c.travelled);
        // A floor or ceiling normal flattens to zero and gives no wall to slide along, so the move
        // ends here.
        if (wall == Vec3(0)) break;
        delta -= wall * glm::dot(delta, wall);
        delta.y = 0;
    }
    return position;
}

Vec3 CharacterMotor::Walk(const Body& body, const Vec3& position, const Vec3& wish) const {
    const Vec3 level = Slide(body, position, wish);
    // Under a low ceiling the lift is shorter than a step, and the raised try below uses just that
    // much.
    const float lift = Sweep(body, position, Vec3(0, 1, 0), stepOffset).travelled;
    if (lift < kMinTravel) return level;
    const Vec3 high = Slide(body, position + Vec3(0, lift, 0), wish);
    const Vec3 along = Flat(wish);
    // The raised path must get farther along the wish; on open ground both get equally far and the
    // level one is kept.
    if (glm::dot(high - level, along) < kMinTravel) return level;
    const Contact landing = Sweep(body, high, Vec3(0, -1, 0), lift);
    // The body's lowest point before the move, from which the landing's height is measured. With
    // the default values a touch up to 0.32 above it counts as a step; finding nothing within the
    // lift rejects the raised path.
    const float bottom = position.y + body.bottomOffset.y - body.radius;
    if (!landing.blocked || landing.point.y - bottom > stepOffset + skinWidth) return level;
    return high - Vec3(0, landing.travelled, 0);
}

Vec3 CharacterMotor::PushOut(const Body& body, Vec3 position, float dt) const {
    const float radius = std::max(body.radius - 2 * skinWidth, 0.01f);
    // The probe starts a step height up and is two skins thinner than the body, so the floor, low
    // steps and walls merely touched do not push.
    const Vec3 p1 = position + body.bottomOffset + Vec3(0, stepOffset, 0);
    const Vec3 p2 = position + body.bottomOffset + Vec3(0, std::max(body.capSpan, stepOffset), 0);
    Vec3 push{0};
    for (Collider* c : Physics::OverlapCapsule(p1, p2, radius, BlockingMask(), QueryTriggerInteraction::Ignore)) {
        if (c->transform().IsChildOf(transform())) continue;
        // Each collider adds a unit direction away from its bounds' centre, so near and far ones
        // weigh the same and two on opposite sides cancel out.
        push += Flat(position - c->WorldBounds().Center());
    }
    const Vec3 dir = Flat(push);
    if (dir == Vec3(0)) return position;
    // Going through Slide keeps the push from driving the body through a wall.
    return Slide(body, position, dir * pushSpeed * dt);
}

void CharacterMotor::Update() {
    const float dt = Time::DeltaTime();
    Body body;
    if (dt <= 0 || !FindBody(body)) return;
    FirstPersonPlayer* player = GetComponentInChildren<FirstPersonPlayer>();
    const Vec2 move = player && player->IsDead() ? Vec2(0) : move_;
    // The intent lasts one step: without a new SetMoveIntent the next frame stands still.
    move_ = Vec2(0);

    const Vec3 start = transform().Position();
    const Transform& facing = player->transform();
    const Vec3 wish = (Flat(facing.Right()) * move.x + Flat(facing.Forward()) * move.y) *
                      (run_ ? runSpeed : walkSpeed) * dt;
    Vec3 position = glm::length(wish) > kMinTravel ? Walk(body, start, wish) : start;
    position = PushOut(body, position, dt);

    fallSpeed_ += gravity * dt;
    const float fall = fallSpeed_ * dt;
    // On the ground the body follows it down slopes and steps instead of floating off them.
    const float snap = grounded_ ? stepOffset : 0;
    // Grounded, with dt 0.02 and the defaults, fall is 0.008 and the sweep reaches 0.308; in the
    // air it reaches only as far as the fall.
    const Contact floor = Sweep(body, position, Vec3(0, -1, 0), fall + snap);
    // A normal with y above 0.5 is a slope of less than 60 degrees; anything steeper does not
    // ground the body.
    if (floor.blocked && floor.normal.y > 0.5f) {
        position.y -= floor.travelled;
        grounded_ = true;
        fallSpeed_ = 0;
    } else {
        // With no floor the sweep reports its full length, snap included, so only the fall itself
        // is taken.
        position.y -= std::min(floor.travelled, fall);
        grounded_ = false;
    }

    transform().SetPosition(position);
    // Taken from the distance really covered, so walking against a wall reads as no speed.
    velocity_ = (position - start) / dt;
}

}  // namespace vantage
