/*
 * Creates the objects a shot leaves behind from templates, then adjusts each new instance: its
 * sounds, its scale, its velocity or the height at which its particles land. Empty templates give
 * nullptr, so a caller can leave an effect out. Floors and surfaces for marks are found by going
 * through ray hits and skipping what does not stand still.
 */
#include "engine/kit/ShotEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneLoader.h"

namespace vantage::shot_effects {

const SurfaceImpact* ImpactFor(const std::vector<SurfaceImpact>& impacts, const std::string& tag) {
    // The first untagged entry is only remembered, so an exact match later in the list still wins
    // over it.
    const SurfaceImpact* fallback = nullptr;
    for (const auto& i : impacts) {
        if (i.tag == tag) return &i;
        if (i.tag.empty() && !fallback) fallback = &i;
    }
    return fallback;
}

namespace {

// A mark is left on what stands still: bodies (a ragdoll's limbs, a car) and hit boxes are passed
// through, and so is what was hit.
bool StandsStill(const RaycastHit& h, const GameObject* hit) {
    const GameObject* o = h.gameObject.Get();
    return o && o != hit && !h.rigidbody && !o->GetComponentInParent<BodyPartHitbox>();
}

}  // namespace

std::optional<float> GroundBelow(const Vec3& point, const GameObject* hit) {
    // Starts 0.05 above the point so that a floor exactly at the point is still met. A normal with
    // y above 0.5 means a slope of less than 60 degrees, which leaves out walls and ceilings.
    // Taking the first match as the nearest relies on the hits coming in order of distance.
    for (const RaycastHit& h : Physics::RaycastAll(point + Vec3(0, 0.05f, 0), {0, -1, 0}, 60.0f))
        if (StandsStill(h, hit) && h.normal.y > 0.5f) return h.point.y;
    return std::nullopt;
}

GameObject* MarkBehind(const SurfaceImpact& impact, const Vec3& point, const Vec3& direction, const GameObject* hit) {
    const Vec3 along = math::SafeNormalize(direction);
    // A normalised direction has length 1, so the 0.5 test turns away only one that had no length
    // to normalise.
    if (impact.behind.Empty() || impact.behindRange <= 0 || glm::length(along) < 0.5f) return nullptr;
    for (const RaycastHit& h : Physics::RaycastAll(point, along, impact.behindRange, layers::kAll,
                                                   QueryTriggerInteraction::Ignore)) {
        if (!StandsStill(h, hit)) continue;
        // Turned at random about the surface's normal, so that no two marks look alike.
        const Quat facing = math::LookRotation(h.normal);
        return Templates::Instantiate(impact.behind, h.point,
                                      facing * glm::angleAxis(Random::Range(0.0f, 6.2831853f), Vec3(0, 0, 1)));
    }
    return nullptr;
}

GameObject* ShowImpact(const SurfaceImpact& impact, const Vec3& point, const Vec3& normal, bool withSound,
                       const GameObject* hit) {
    if (impact.effect.Empty()) return nullptr;
    GameObject* o = Templates::Instantiate(impact.effect, point, math::LookRotation(normal));
    if (!o) return nullptr;
    // The instance has to exist before its sources can be stopped, so this follows Instantiate.
    if (!withSound) Silence(*o);
    // What falls (blood, chips, sparks) lands on whatever floor is under the hit, not on y = 0.
    LandOnFloorBelow(*o, point, hit);
    return o;
}

void LandOnFloorBelow(GameObject& effect, const Vec3& point, const GameObject* hit) {
    std::optional<float> ground;
    // Kept apart from `ground`, because an empty `ground` is also a valid answer. The ray is cast
    // at most once per effect, and not at all when no emitter collides with the ground.
    bool looked = false;
    for (ParticleEmitter* e : effect.GetComponentsInChildren<ParticleEmitter>(true)) {
        if (!e->collideWithGround) continue;
        if (!looked) ground = GroundBelow(point, hit), looked = true;
        if (ground)
            e->groundHeight = *ground;
        else
            e->collideWithGround = false;
    }
}

GameObject* DrawTracer(const TemplateRef& tracer, const Vec3& from, const Vec3& to) {
    const float length = math::Distance(from, to);
    // Points this close together give no usable direction for the rotation.
    if (tracer.Empty() || length < 1e-4f) return nullptr;
    // Placed at the midpoint because scaling works outwards from the centre: from z = 0 to z = 10
    // the tracer sits at 5 and is stretched tenfold. Its width keeps the template's scale.
    GameObject* o = Templates::Instantiate(tracer, (from + to) * 0.5f, math::LookRotation(to - from));
    if (o) {
        Vec3 s = o->transform().LocalScale();
        o->transform().SetLocalScale({s.x, s.y, s.z * length});
    }
    return o;
}

GameObject* EjectShell(const TemplateRef& shell, const Transform& port, float speed) {
    if (shell.Empty()) return nullptr;
    GameObject* o = Templates::Instantiate(shell, port.Position(), port.Rotation());
    if (!o) return nullptr;
    // Half as much upward as sideways: a speed of 2 gives 2 to the right and 1 up.
    if (auto* body = o->GetComponent<Rigidbody>()) body->SetVelocity((port.Right() + port.Up() * 0.5f) * speed);
    // No object was hit here, so none is excluded from the floor search.
    LandOnFloorBelow(*o, port.Position(), nullptr);
    return o;
}

void PlayOnce(GameObject& where, const ClipRef& clip) {
    if (clip.Empty()) return;
    if (auto* source = where.GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void Silence(GameObject& object) {
    for (auto* source : object.GetComponentsInChildren<AudioSource>(true)) source->Stop();
}

}  // namespace vantage::shot_effects
