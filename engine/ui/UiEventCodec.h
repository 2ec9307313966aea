#pragma once
// How a widget event's bound calls are read from and written to scene files.
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

template <typename... A>
struct FieldCodec<UiEvent<A...>> {
    static std::string Name() { return "event"; }
    static std::string Read(const Json& j, UiEvent<A...>& out, const FieldContext& ctx) {
        return ReadBoundCalls(j, UiEvent<A...>::ValueKind(), out.calls, ctx);
    }
    static Json Write(const UiEvent<A...>& e) { return WriteBoundCalls(e.calls); }
};

}  // namespace vantage
