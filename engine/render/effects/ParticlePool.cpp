/*
 * Keeps the live particles packed in slots 0 to count_ - 1 of a block whose size is fixed by
 * Reserve. Spawn appends at count_; Step ages, removes and moves them. Removal reorders the slots,
 * so an index names the same particle only until the next Step.
 */
#include "engine/render/effects/ParticlePool.h"

#include <algorithm>

namespace vantage {

void ParticlePool::Reserve(size_t capacity) {
    slots_.assign(capacity, Particle{});
    count_ = 0;
}

bool ParticlePool::Spawn(const Vec3& position, const Vec3& velocity, float life, float spin, float spinRate) {
    if (count_ >= slots_.size() || life <= 0) return false;
    slots_[count_++] = Particle{position, velocity, 0, life, spin, spinRate, false, false};
    return true;
}

void ParticlePool::Step(float dt, const ParticleMotion& motion) {
    // With drag 2 and a step of 0.1 s, 0.8 of the speed is kept; the clamp stops a long step from
    // reversing it.
    const float keep = std::clamp(1.0f - motion.drag * dt, 0.0f, 1.0f);
    for (size_t i = 0; i < count_;) {
        Particle& p = slots_[i];
        p.age += dt;
        if (p.age >= p.life || (motion.endOnLanding && p.grounded)) {
            p = slots_[--count_];
            // No ++i here: the particle moved in has not been stepped yet.
            continue;
        }
        p.justLanded = false;
        p.velocity = (p.velocity + motion.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.spin += p.spinRate * dt;
        if (motion.collideWithGround && p.position.y < motion.groundHeight) {
            p.position.y = motion.groundHeight;
            if (p.velocity.y < 0) {
                p.justLanded = !p.grounded;
                p.grounded = true;
                p.velocity.y = -p.velocity.y * motion.bounce;
                p.velocity.x *= 1.0f - motion.friction;
                p.velocity.z *= 1.0f - motion.friction;
                p.spinRate *= 1.0f - motion.friction;
            }
        }
        ++i;
    }
}

float LifeFraction(const Particle& p) { return p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f; }

}  // namespace vantage
