// Which pairs the broadphase hands to the narrowphase.
#include "engine/physics/PhysicsImpl.h"

namespace vantage::physics_detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = static_cast<const Body*>(o0->getUserPointer());
    const auto* b = static_cast<const Body*>(o1->getUserPointer());
    if (!a || !b) return true;  // not ours
    if (a == b) return false;
    const bool aTrigger = o0->getUserIndex() == kTrigger;
    const bool bTrigger = o1->getUserIndex() == kTrigger;
    // The stand-in shape of a body without solid colliders touches nothing.
    if ((!aTrigger && a->solid.empty()) || (!bTrigger && b->solid.empty())) return false;
    if (!impl->LayersCollide(a->layer, b->layer)) return false;
    if ((a->rigidbody && !a->fields.detectCollisions) || (b->rigidbody && !b->fields.detectCollisions)) return false;
    // A trigger reports only what carries a rigid body, or what it carries on one itself.
    if (aTrigger || bTrigger) return a->rigidbody || b->rigidbody;
    // Solid contact matters only where one side simulates.
    return a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic;
}

}  // namespace vantage::physics_detail
