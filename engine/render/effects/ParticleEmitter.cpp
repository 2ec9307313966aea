/*
 * Spawns particles into a pool, steps them, and works out the colour, size and quad matrix each is
 * drawn with. Play resets the emission state and fires the burst; after that each Update steps the
 * pool, emits the share the rate calls for and places decals where particles have just landed.
 * Wherever the pool's count changes, gLive is adjusted by the same amount, so the total over all
 * emitters holds only if new code does likewise.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/scene/SceneLoader.h"

namespace vantage {

namespace {
size_t gLive = 0;  // particles of every emitter, kept as they step

Vec4 Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleEmitter::ParticleEmitter() { castShadows = false; }

size_t ParticleEmitter::LiveTotal() { return gLive; }

// One quad shared by all emitters, built at the first call.
const Mesh& ParticleEmitter::QuadMesh() {
    static const std::shared_ptr<Mesh> quad = primitives::Quad();
    return *quad;
}

// The clamp comes before the cast: a negative maxParticles would otherwise wrap to a huge size_t.
void ParticleEmitter::Awake() { pool_.Reserve(size_t(std::max(0, maxParticles))); }

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Makes the next Update call Play again when playOnEnable is set.
    started_ = false;
}

void ParticleEmitter::OnDisable() {
    // Subtracted before the clear, while the pool still knows its count.
    gLive -= pool_.Count();
    pool_.Clear();
    Renderer::OnDisable();
}

void ParticleEmitter::Play() {
    started_ = true;
    playing_ = 0;
    emitted_ = 0;
    decalsLeft_ = maxGroundDecals;
    // The trail starts here, not at the place where the emitter last stood. The burst itself
    // passes no earlier point, so all of it leaves from the present position.
    lastOrigin_ = transform().Position();
    Emit(burst);
}

ParticleMotion ParticleEmitter::Motion() const {
    ParticleMotion m;
    // Bound field by field: a field added to ParticleMotion stops this from compiling until the
    // emitter sets it or says it keeps the pool's default.
    auto& [g, dragging, collides, ground, bouncing, friction, endsOnLanding] = m;
    g = gravity;
    dragging = drag;
    collides = collideWithGround;
    ground = groundHeight;
    bouncing = bounce;
    (void)friction;  // the pool's own: no emitter sets it
    endsOnLanding = endOnLanding;
    return m;
}

// With `from` given, particle i starts at (i + 1) / count of the way from there: four start at
// 1/4, 1/2, 3/4 and the emitter itself. The old point is left out because the last frame's trail
// may have ended on it. A count of 0 spawns nothing.
void ParticleEmitter::Emit(int count, const Vec3* from) {
    const Transform& t = transform();
    const Vec3 at = t.Position();
    const Vec3 forward = t.Forward(), right = t.Right(), up = t.Up();
    // Measured from forward to the cone's edge: 90 covers a half sphere, 180 the whole one.
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    for (int i = 0; i < count; ++i) {
        // Spread along the way it came since the last frame, so a fast emitter (a bullet) leaves
        // an even trail instead of clumps a frame apart.
        const Vec3 origin = from ? glm::mix(*from, at, float(i + 1) / float(count)) : at;
        // Even over the cone's cap: cos of the angle from forward uniform in [cos cone, 1].
        const float cosA = 1.0f - Random::Value() * (1.0f - std::cos(cone));
        // Rounding can push cosA² just past 1; the max keeps the root from giving NaN.
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const float turn = Random::Range(0.0f, 6.2831853f);
        const Vec3 dir = forward * cosA + (right * std::cos(turn) + up * std::sin(turn)) * sinA;
        // Jitter is a fraction either way: speed 10 with jitter 0.2 gives 8 to 12.
        const float v = speed * (1.0f + Random::Range(-speedJitter, speedJitter));
        const float life = lifetime * (1.0f + Random::Range(-lifetimeJitter, lifetimeJitter));
        // The change in count is measured instead of assuming one more, so gLive stays right even
        // if the pool takes no new particle.
        const size_t before = pool_.Count();
        const float spin = Random::Range(0.0f, 6.2831853f);
        float spinRate = 0;
        // Between half and all of spinSpeed, in degrees per second, turning either way with equal
        // chance.
        if (spinSpeed != 0)
            spinRate = glm::radians(spinSpeed) * Random::Range(0.5f, 1.0f) * (Random::Value() < 0.5f ? -1.0f : 1.0f);
        pool_.Spawn(origin, dir * v, life, spin, spinRate);
        gLive += pool_.Count() - before;
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::DeltaTime();
    if (!started_ && playOnEnable) Play();
    const size_t before = pool_.Count();
    // Stepped before this frame's emission, so new particles are first seen where they were
    // spawned.
    pool_.Step(dt, Motion());
    gLive -= before - pool_.Count();
    playing_ += dt;
    if (started_ && rate > 0 && playing_ <= duration) {
        // The fraction carries over between frames: at rate 20 and dt 0.016 each frame adds 0.32,
        // the fourth reaches 1.28, emits one and keeps 0.28. Without it, a low rate would never
        // emit.
        emitted_ += rate * dt;
        const int now = int(emitted_);
        emitted_ -= float(now);
        Emit(now, &lastOrigin_);
    }
    // Taken each frame, emitting or not, so that a trail spans one frame's movement at most.
    lastOrigin_ = transform().Position();
    // decalsLeft_ is the allowance for a whole Play, not for a frame; once it is spent, later
    // landings leave no mark.
    if (decalsLeft_ > 0 && !groundDecal.Empty()) {
        for (size_t i = 0; i < pool_.Count() && decalsLeft_ > 0; ++i) {
            const Particle& p = pool_[i];
            if (!p.justLanded) continue;
            --decalsLeft_;
            Templates::Instantiate(groundDecal, p.position, math::LookRotation({0, 1, 0}, {0, 0, 1}));
        }
    }
}

Vec4 ParticleEmitter::ColorOf(const Particle& p) const {
    const float t = LifeFraction(p);
    Vec4 c = Mix(startColor, endColor, t);
    // Multiplies the alpha already mixed from the two colours: with fadeOut 0.25, a particle at t
    // = 0.9 keeps 0.1 / 0.25 = 40% of it.
    if (fadeOut > 0 && t > 1.0f - fadeOut) c.a *= std::max(0.0f, (1.0f - t) / fadeOut);
    return c;
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return startSize + (endSize - startSize) * LifeFraction(p);
}

// Builds one of two quads: a streak along the flight when stretch is set and the particle moves,
// otherwise a sprite facing the camera and turned by its spin.
Mat4 ParticleEmitter::QuadMatrix(const Particle& p, const Quat& cameraRotation, const Vec3& cameraPosition,
                                 float viewHeightPerUnit) const {
    float size = SizeOf(p);
    if (minScreenSize > 0 && viewHeightPerUnit > 0) {
        // The picture's height in world units at that distance, times the least share of it to
        // fill: 0.01 × 1.15 × 100 units away wants 1.15.
        const float wanted = minScreenSize * viewHeightPerUnit * glm::length(p.position - cameraPosition);
        // Never shrinks a sprite and grows it at most six times; WorldBounds counts on the same
        // factor, so change both together.
        size = std::clamp(wanted, size, size * 6.0f);
    }
    const float flight = glm::length(p.velocity);
    if (stretch > 0 && flight > 1e-3f) {
        // Long along the flight, as wide as the sprite, turned round that line to face the camera.
        const Vec3 along = p.velocity / flight;
        Vec3 across = glm::cross(along, cameraPosition - p.position);
        // A particle flying straight at or away from the camera leaves no cross product to
        // normalise; the camera's right is used instead.
        if (glm::length(across) < 1e-5f) across = cameraRotation * Vec3(1, 0, 0);
        across = glm::normalize(across);
        const Vec3 facing = glm::cross(across, along);
        // At least the width, so a slow particle stays square: speed 50 with stretch 0.02 gives a
        // length of 1.
        const float length = std::max(size, flight * stretch);
        Mat4 m(1);
        m[0] = Vec4(across * size, 0);
        m[1] = Vec4(along * length, 0);
        m[2] = Vec4(facing, 0);
        m[3] = Vec4(p.position - along * (0.5f * length), 1);  // the head leads, the tail trails
        return m;
    }
    const Quat turned = cameraRotation * glm::angleAxis(p.spin, Vec3(0, 0, 1));
    // One that has come down stands on the ground instead of sinking half into it.
    const Vec3 at = p.grounded ? p.position + Vec3(0, 0.5f * size, 0) : p.position;
    // Read from the right: scaled, then turned, then moved into place.
    return glm::translate(Mat4(1), at) * glm::mat4_cast(turned) * glm::scale(Mat4(1), Vec3(size, size, 1));
}

Bounds ParticleEmitter::WorldBounds() {
    const Vec3 at = transform().Position();
    // An empty pool has no first particle to start from, so the bounds shrink to the emitter's own
    // point.
    if (pool_.Count() == 0) return {at, at};
    Vec3 lo = pool_[0].position, hi = lo;
    // Reach is the margin around the particles' centres: the larger end size, times six where the
    // least screen size may enlarge it, or the longest streak if that is more.
    float reach = std::max(startSize, endSize) * (minScreenSize > 0 ? 6.0f : 1.0f);
    for (size_t i = 0; i < pool_.Count(); ++i) {
        lo = glm::min(lo, pool_[i].position);
        hi = glm::max(hi, pool_[i].position);
        if (stretch > 0) reach = std::max(reach, glm::length(pool_[i].velocity) * stretch);
    }
    return {lo - Vec3(reach), hi + Vec3(reach)};
}

std::vector<std::shared_ptr<Material>> ParticleEmitter::DefaultMaterials() {
    auto m = std::make_shared<Material>(Color::White());
    m->unlit = true;
    if (!texture.Empty()) {
        std::string error;
        m->texture = TextureLibrary::Get(texture.path, error);
        // A texture that cannot be loaded costs only a warning; the material is still returned,
        // plain white and unlit.
        if (!m->texture) Log::Warningf("{}: {}", gameObject().Path(), error);
    }
    return {m};
}

}  // namespace vantage
