#pragma once
// Smoke, sparks, dust and blood: an emitter of camera-facing sprites (or sprites stretched along
// their flight) from its object along its +Z axis, in a cone of `spread` degrees. Particles live
// in the world, so they stay where they were thrown when the emitter moves. They are drawn unlit,
// added to the picture (light: flashes, sparks) or blended by their alpha (smoke, blood).
#include <string>

#include "engine/core/Records.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticlePool.h"

namespace vantage {

class Mesh;

class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();

    AssetRef texture;            // empty: a plain square
    int maxParticles = 24;       // the pool's size, fixed when the emitter wakes
    int burst = 8;               // thrown at once when it starts (and at each Play)
    bool playOnEnable = true;    // false: it waits for Play (a muzzle's smoke, played by the shot)
    float rate = 0;              // then so many a second ...
    float duration = 0;          // ... for so many seconds
    float lifetime = 1;
    float lifetimeJitter = 0.3f; // a share of `lifetime` drawn at random either way
    float speed = 2;
    float speedJitter = 0.3f;
    float spread = 25;           // half-angle of the cone, degrees
    Vec3 gravity{0, -9.81f, 0};
    float drag = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    // The last share of a particle's life in which it fades out (its alpha falls to 0), whatever
    // the colours say; 0: the colours alone.
    float fadeOut = 0;
    float startSize = 0.1f;
    float endSize = 0.1f;
    // Seen from far away a particle keeps at least this share of the picture's height (up to six
    // times its size), so that the dust of a hit 100 m off shows without the scope. 0: true size.
    float minScreenSize = 0;
    float spinSpeed = 0;         // degrees a second each sprite turns, either way (half to all of it)
    bool additive = false;
    float stretch = 0;           // above 0: drawn along its flight, this many seconds of it long
    bool collideWithGround = false;
    float groundHeight = 0;      // the ground plane's world height
    float bounce = 0.3f;
    bool endOnLanding = false;   // a particle that lands ends there (blood soaks in), a frame on
    TemplateRef groundDecal;     // left where a particle first lands (up to `maxGroundDecals`)
    int maxGroundDecals = 0;

    /// Throws a burst now and starts the rate again.
    void Play();
    const ParticlePool& Particles() const { return pool_; }
    /// Live particles of every emitter.
    static size_t LiveTotal();

    /// Colour and size of a particle at its age.
    Vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    /// Where its quad is drawn for a camera at `cameraPosition` turned by `cameraRotation`, whose
    /// picture is `viewHeightPerUnit` world units high one unit away (2 tan(fov / 2)).
    Mat4 QuadMatrix(const Particle& p, const Quat& cameraRotation, const Vec3& cameraPosition,
                    float viewHeightPerUnit = 0) const;
    /// The quad mesh every particle is drawn with.
    static const Mesh& QuadMesh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Bounds WorldBounds() override;

protected:
    std::vector<std::shared_ptr<Material>> DefaultMaterials() override;

private:
    /// `from`: where the emitter was at the last frame; the particles are spread from there to here.
    void Emit(int count, const Vec3* from = nullptr);
    ParticleMotion Motion() const;

    ParticlePool pool_;
    float emitted_ = 0;    // particles owed by the rate since it started
    float playing_ = 0;    // seconds since it started
    bool started_ = false;
    int decalsLeft_ = 0;
    Vec3 lastOrigin_{0};
};

}  // namespace vantage
