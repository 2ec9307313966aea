// Trigger entries: a pair is reported on the first step its colliders touch, and again only
// after they have been apart for a step.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;

std::vector<TriggerEntry> TriggerTracker::Update(btDispatcher& dispatcher, const PhysicsSystem::Impl& impl) {
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<TriggerEntry> entered;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (a->getUserIndex() != kTrigger && b->getUserIndex() != kTrigger) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > 0) continue;
            Collider* ca = impl.ColliderAt(a, p.m_index0);
            Collider* cb = impl.ColliderAt(b, p.m_index1);
            if (!ca || !cb || (!ca->isTrigger && !cb->isTrigger)) continue;
            const uint64_t sa = ca->Serial(), sb = cb->Serial();
            const std::pair<uint64_t, uint64_t> key = sa < sb ? std::pair{sa, sb} : std::pair{sb, sa};
            if (!now.insert(key).second || touching_.count(key)) continue;
            if (ca->isTrigger)
                entered.push_back({ca, cb});
            else
                entered.push_back({cb, ca});
        }
    }
    touching_ = std::move(now);
    return entered;
}

void TriggerTracker::Forget(uint64_t serial) {
    for (auto it = touching_.begin(); it != touching_.end();)
        it = (it->first == serial || it->second == serial) ? touching_.erase(it) : std::next(it);
}

namespace {

/// Tells every active component of the receiver's object (and of its rigid body's object) that
/// `other` came in. Handlers may destroy anything; every call re-checks both sides.
void Deliver(const Ref<Collider>& receiver, const Ref<Collider>& other) {
    Collider* r = receiver.Get();
    if (!r || !r->IsActiveAndEnabled()) return;
    std::vector<ObjectHandle> targets{r->gameObject().Handle()};
    if (Rigidbody* rb = r->AttachedRigidbody(); rb && &rb->gameObject() != &r->gameObject())
        targets.push_back(rb->gameObject().Handle());
    for (const ObjectHandle& h : targets) {
        GameObject* g = h.Get();
        if (!g) continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : g->Components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Collider* o = other.Get();
            if (!o || !o->IsActiveAndEnabled()) return;
            Component* c = ref.Get();
            if (c && c->IsActiveAndEnabled()) c->OnTriggerEnter(*o);
        }
    }
}

}  // namespace

void PhysicsSystem::Impl::DeliverTriggerEntries(const std::vector<TriggerEntry>& entries) {
    for (const TriggerEntry& e : entries) {
        Collider* t = e.trigger.Get();
        Collider* o = e.other.Get();
        if (!t || !o || !t->IsActiveAndEnabled() || !o->IsActiveAndEnabled()) continue;
        Deliver(e.trigger, e.other);
        Deliver(e.other, e.trigger);
    }
}

}  // namespace vantage
