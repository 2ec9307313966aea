#pragma once
// Animation events call an operation by name on the animated object. The operations are those
// registered with Invocables (engine/core/Invocables.h), the same table buttons bind to:
//
//   Invocables::Register<Zombie_Behavior>("Zombie_Behavior", "AttackPlayer", &Zombie_Behavior::AttackPlayer);
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vantage {

class GameObject;

/// Calls `method` on every component of `object` whose registered type has it, with `arg`
/// (nullptr: no argument). Returns how many were called; `whyNot` says why one was refused.
int CallOperationByName(GameObject& object, const std::string& method, const nlohmann::json* arg,
                        std::string& whyNot);

}  // namespace vantage
