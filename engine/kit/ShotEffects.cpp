#include "engine/kit/ShotEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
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

GameObject* ShowImpact(const SurfaceImpact& impact, const Vec3& point, const Vec3& normal, bool withSound) {
    if (impact.effect.Empty()) return nullptr;
    GameObject* o = Templates::Instantiate(impact.effect, point, math::LookRotation(normal));
    if (o && !withSound) Silence(*o);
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
