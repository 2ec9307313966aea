#pragma once
// The particles of one emitter in a block made once: spawning takes a free slot (none free: the
// particle is not made), dying swaps the last live one into its place, so a frame never allocates.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace vantage {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float life = 1;
    float spin = 0;          // the turn of its sprite, radians, so that puffs do not all look alike
    float spinRate = 0;      // radians a second it keeps turning (a tumbling shell); the ground slows it
    bool grounded = false;   // has touched the ground
    bool justLanded = false; // touched it in the last step
};

/// How the particles move: gravity, drag (a share of the speed lost per second) and an optional
/// ground plane at world height `groundHeight` that they bounce on (`bounce` of the speed into
/// it comes back; along it they lose `friction` of their speed at each touch), or, with
/// `endOnLanding`, that they end on: a drop of blood soaks in the step after it lands.
struct ParticleMotion {
    Vec3 gravity{0, -9.81f, 0};
    float drag = 0;
    bool collideWithGround = false;
    float groundHeight = 0;
    float bounce = 0.3f;
    float friction = 0.5f;
    bool endOnLanding = false;
};

class ParticlePool {
public:
    /// Makes room for `capacity` particles; the only allocation the pool does.
    void Reserve(size_t capacity);
    /// False (and nothing made) when every slot is taken.
    bool Spawn(const Vec3& position, const Vec3& velocity, float life, float spin = 0, float spinRate = 0);
    /// Ages every particle by `dt`, removes the expired ones and moves the rest.
    void Step(float dt, const ParticleMotion& motion);
    void Clear() { count_ = 0; }

    size_t Count() const { return count_; }
    size_t Capacity() const { return slots_.size(); }
    const Particle& operator[](size_t i) const { return slots_[i]; }

private:
    std::vector<Particle> slots_;
    size_t count_ = 0;
};

/// Where a particle stands between its start and end colour and size: age over life, 0..1.
float LifeFraction(const Particle& p);

}  // namespace vantage
