#pragma once
// A widget event (a click, a new slider value, the end of an edit): operations bound by name in
// the scene file, then hooks added in code, called in that order.
//
// Scene form, for a field of type UiEvent:
//   "onClick": [ { "object": "Canvas/Menu", "component": "Menu_Manager",
//                  "method": "OnClickQualityLevel", "args": [2] } ]
// "args" is optional. An operation that takes an argument of the event's own kind (a slider's
// float, a text input's string, a toggle's bool) and lists no "args" receives the event's value.
// Every entry is checked when the scene loads: the object, the component, the operation and its
// argument must exist and fit, else the scene is refused with the operation named.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Invocables.h"
#include "engine/core/ScratchStack.h"

namespace vantage {

/// One operation bound to an event.
struct BoundCall {
    Ref<Component> target;
    std::string component;  // the registered type name
    std::string method;
    InvokeArg arg;          // monostate: none, or the event's value
    std::string objectPath;  // as written, for messages

    /// A binding made in code (tests, generated widgets); no checks until it is called.
    static BoundCall To(Component& target, std::string component, std::string method, InvokeArg arg = {});
};

/// Checks one binding against the registry; `eventKind` is the kind of value the event carries.
/// Returns "" or what is wrong, naming the operation.
std::string CheckBoundCall(const BoundCall& call, ArgKind eventKind);
/// Calls one binding with the event's value; a gone target or a failed call is logged and skipped.
void RunBoundCall(const BoundCall& call, const InvokeArg& eventValue);
/// Calls every binding of a copy of `calls` (a handler may change the list or destroy the
/// widget). The copy goes into lists kept per depth of nesting, binding by binding, so a steady
/// frame's events reuse the room that earlier ones made.
void RunBoundCalls(const std::vector<BoundCall>& calls, const InvokeArg& eventValue);

template <typename... A>
class UiEvent {
    static_assert(sizeof...(A) <= 1, "a widget event carries at most one value");

public:
    using Hook = std::function<void(A...)>;

    static constexpr ArgKind ValueKind() {
        if constexpr (sizeof...(A) == 0) return ArgKind::None;
        else return (ArgKindOf<A>(), ...);
    }

    std::vector<BoundCall> calls;

    void AddListener(Hook hook) { hooks_.push_back(std::make_shared<const Hook>(std::move(hook))); }
    void RemoveAllListeners() { hooks_.clear(); }
    size_t ListenerCount() const { return hooks_.size(); }

    /// Runs every bound operation, then every hook. Both lists are copied first, so handlers may
    /// change them (or destroy the widget) safely.
    void Invoke(A... values) const {
        // The hooks' copy holds shared pointers: copying it copies no function.
        static thread_local ScratchStack<std::vector<std::shared_ptr<const Hook>>> hookCopies;
        const auto hooksNow = hookCopies.Take();
        hooksNow->assign(hooks_.begin(), hooks_.end());
        if (!calls.empty()) {
            InvokeArg value;
            if constexpr (sizeof...(A) == 1) value = InvokeArg(ToArg(values...));
            RunBoundCalls(calls, value);
        }
        for (const auto& h : *hooksNow)
            if (*h) (*h)(values...);
    }

private:
    template <typename V>
    static InvokeArg ToArg(const V& v) {
        if constexpr (std::is_same_v<V, bool>) return v;
        else if constexpr (std::is_integral_v<V>) return int(v);
        else if constexpr (std::is_floating_point_v<V>) return float(v);
        else return std::string(v);
    }
    std::vector<std::shared_ptr<const Hook>> hooks_;
};

/// Reads the bound calls of an event from a scene file and checks each.
std::string ReadBoundCalls(const Json& j, ArgKind eventKind, std::vector<BoundCall>& out,
                           const FieldContext& ctx);
Json WriteBoundCalls(const std::vector<BoundCall>& calls);

/// Defined in UiEventCodec.h, for the registration tables.
template <typename... A>
struct FieldCodec<UiEvent<A...>>;

}  // namespace vantage
