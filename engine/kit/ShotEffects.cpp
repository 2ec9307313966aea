#include "engine/kit/ShotEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneLoader.h"

namespace vantage::shot_effects {

const SurfaceImpact* ImpactFor(const std::vector<SurfaceImpact>& impacts, const std::string& tag) {
    const SurfaceImpact* fallback = nullptr;
    for (const auto& i : impacts) {
        if (i.tag == tag) return &i;
        if (i.tag.empty() && !fallback) fallback = &i;
    }
    return fallback;
}

std::optional<float> GroundBelow(const Vec3& point, const GameObject* hit) {
    // A floor stands still: bodies (a ragdoll's limbs, a car) and hit boxes are passed through,
    // and so is what was hit.
    for (const RaycastHit& h : Physics::RaycastAll(point + Vec3(0, 0.05f, 0), {0, -1, 0}, 60.0f)) {
        const GameObject* o = h.gameObject.Get();
        if (!o || o == hit || h.rigidbody || o->GetComponentInParent<BodyPartHitbox>()) continue;
        if (h.normal.y > 0.5f) return h.point.y;
    }
    return std::nullopt;
}

GameObject* ShowImpact(const SurfaceImpact& impact, const Vec3& point, const Vec3& normal, bool withSound,
                       const GameObject* hit) {
    if (impact.effect.Empty()) return nullptr;
    GameObject* o = Templates::Instantiate(impact.effect, point, math::LookRotation(normal));
    if (!o) return nullptr;
    if (!withSound) Silence(*o);
    // What falls (blood, chips, sparks) lands on whatever floor is under the hit, not on y = 0.
    std::optional<float> ground;
    bool looked = false;
    for (ParticleEmitter* e : o->GetComponentsInChildren<ParticleEmitter>(true)) {
        if (!e->collideWithGround) continue;
        if (!looked) ground = GroundBelow(point, hit), looked = true;
        if (ground)
            e->groundHeight = *ground;
        else
            e->collideWithGround = false;
    }
    return o;
}

GameObject* DrawTracer(const TemplateRef& tracer, const Vec3& from, const Vec3& to) {
    const float length = math::Distance(from, to);
    if (tracer.Empty() || length < 1e-4f) return nullptr;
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
    if (o)
        if (auto* body = o->GetComponent<Rigidbody>())
            body->SetVelocity((port.Right() + port.Up() * 0.5f) * speed);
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
