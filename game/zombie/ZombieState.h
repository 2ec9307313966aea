#pragma once
// A zombie's state; a change sets the state and then runs the entry action of the new one.
// Scene files name it ("idle_Eat") or give its number.
#include "engine/core/Reflection.h"

enum class zombieState { idle = 0, idle_Eat = 1, walk = 2, run = 3, attack = 4, scream = 5, ragdolled_Dead = 6 };

namespace vantage {
template <>
struct FieldCodec<zombieState> {
    static std::string Name() { return "zombie state"; }
    static std::string Read(const Json& j, zombieState& out, const FieldContext&);
    static Json Write(const zombieState& v);
};
}  // namespace vantage
