/*
 * Registers the joint with the current physics system while enabled; without a system, both calls
 * do nothing.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsSystem.h"

namespace vantage {

void CharacterJoint::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnJointEnabled(*this);
}

void CharacterJoint::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnJointDisabled(*this);
}

}  // namespace vantage
