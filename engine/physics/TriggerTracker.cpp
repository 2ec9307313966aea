// Trigger entries: a pair is reported on the first step its colliders touch, and again only
// after they have been apart for a step.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;

// Collects the trigger pairs touching in this step into now_ and compares them with touching_, the
// pairs of the step before; those that are new go to entered_. The returned reference is to a
// member that the next call clears, so it must be used before then.
const std::vector<TriggerEntry>& TriggerTracker::Update(btDispatcher& dispatcher, const PhysicsSystem::Impl& impl) {
    now_.clear();
    entered_.clear();
    const auto has = [](const std::vector<Pair>& pairs, const Pair& key) {
        return std::find(pairs.begin(), pairs.end(), key) != pairs.end();
    };
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Cheap rejection by object; the check on the two colliders below makes the final
        // decision.
        if (a->getUserIndex() != kTrigger && b->getUserIndex() != kTrigger) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet keeps contact points for shapes that are close but still apart; a positive
            // distance is such a gap, not a touch.
            if (p.getDistance() > 0) continue;
            Collider* ca = impl.ColliderAt(a, p.m_index0);
            Collider* cb = impl.ColliderAt(b, p.m_index1);
            if (!ca || !cb || (!ca->isTrigger && !cb->isTrigger)) continue;
            const uint64_t sa = ca->Serial(), sb = cb->Serial();
            // Ordering the serials makes the key independent of which body Bullet lists first: 7
            // and 3 give {3, 7} either way.
            const Pair key = sa < sb ? Pair{sa, sb} : Pair{sb, sa};
            // One pair can have several contact points and must be counted once.
            if (has(now_, key)) continue;
            now_.push_back(key);
            if (has(touching_, key)) continue;
            // When both are triggers, the collider of the first body takes the trigger slot.
            if (ca->isTrigger)
                entered_.push_back({ca, cb});
            else
                entered_.push_back({cb, ca});
        }
    }
    // Pairs missing from this step drop out here, so they count as new when they touch again.
    // Swapping also keeps both buffers' storage for reuse.
    touching_.swap(now_);
    return entered_;
}

// Once its pairs are removed, a collider that is still touching at the next Update is reported as
// a new entry.
void TriggerTracker::Forget(uint64_t serial) {
    std::erase_if(touching_, [serial](const Pair& p) { return p.first == serial || p.second == serial; });
}

/// Handlers may destroy anything; every call re-checks both sides.
void PhysicsSystem::Impl::DeliverTriggerEntry(const Ref<Collider>& receiver, const Ref<Collider>& other) {
    Collider* r = receiver.Get();
    if (!r || !r->IsActiveAndEnabled()) return;
    // The second target is the rigid body's object, used only when it differs from the collider's
    // own, so no object is told twice. Handles are kept because a handler on the first may destroy
    // the second.
    ObjectHandle targets[2] = {r->gameObject().Handle(), {}};
    if (Rigidbody* rb = r->AttachedRigidbody(); rb && &rb->gameObject() != &r->gameObject())
        targets[1] = rb->gameObject().Handle();
    for (const ObjectHandle& h : targets) {
        GameObject* g = h.Get();
        if (!g) continue;
        // A handler never delivers another entry (that happens only in the physics step), so
        // one kept buffer serves every delivery.
        triggerListeners.clear();
        // Handlers may add or remove components, so the loop below runs over a copied list of
        // references, not the live one.
        for (const auto& c : g->Components()) triggerListeners.emplace_back(c.get());
        for (const Ref<Component>& ref : triggerListeners) {
            Collider* o = other.Get();
            // Without a live, enabled other collider there is nothing left to report, so this ends
            // delivery to all remaining listeners and targets.
            if (!o || !o->IsActiveAndEnabled()) return;
            Component* c = ref.Get();
            if (c && c->IsActiveAndEnabled()) c->OnTriggerEnter(*o);
        }
    }
}

void PhysicsSystem::Impl::DeliverTriggerEntries(const std::vector<TriggerEntry>& entries) {
    for (const TriggerEntry& e : entries) {
        Collider* t = e.trigger.Get();
        Collider* o = e.other.Get();
        // Checked per entry, since handlers of an earlier entry may have destroyed or disabled
        // either side.
        if (!t || !o || !t->IsActiveAndEnabled() || !o->IsActiveAndEnabled()) continue;
        DeliverTriggerEntry(e.trigger, e.other);
        DeliverTriggerEntry(e.other, e.trigger);
    }
}

}  // namespace vantage
