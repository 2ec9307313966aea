/*
 * Reads, checks, runs and writes the calls bound to widget events. ReadBoundCalls checks JSON
 * entries against the Invocables registry and resolves their targets, RunBoundCalls invokes them
 * in list order with the event's value, and WriteBoundCalls turns them back into JSON. Problems
 * found while reading are returned as text; those met while running are logged, and the remaining
 * calls still run.
 */
#include "engine/ui/UiEvent.h"

#include <nlohmann/json.hpp>

namespace vantage {

BoundCall BoundCall::To(Component& target, std::string component, std::string method, InvokeArg arg) {
    BoundCall c;
    c.target = Ref<Component>(&target);
    c.component = std::move(component);
    c.method = std::move(method);
    c.arg = std::move(arg);
    // Stored now so that a warning can still name the place after the target is gone.
    c.objectPath = target.gameObject().Path();
    return c;
}

namespace {

std::string Label(const BoundCall& c) { return c.component + "." + c.method; }

// The argument the operation receives: the bound one, else the event's value when the operation
// wants one of that kind.
bool ArgumentFor(const InvocableMethod& m, const BoundCall& c, const InvokeArg& eventValue, InvokeArg& out) {
    if (m.arg == ArgKind::None) {
        out = std::monostate{};
        // An argument bound to an operation that takes none counts as a misfit, so the call is not
        // made.
        return KindOf(c.arg) == ArgKind::None;
    }
    if (KindOf(c.arg) != ArgKind::None) return Invocables::Convert(c.arg, m.arg, out);
    // The comma expression copies the event's value and yields true, but only when the kinds
    // match; an event value is not converted, unlike a bound argument.
    return KindOf(eventValue) == m.arg && (out = eventValue, true);
}

}  // namespace

// Returns an empty string when the binding can work. `eventKind` is the kind of value the event
// passes along: an operation that takes an argument may go without a bound one only if it wants
// exactly that kind.
std::string CheckBoundCall(const BoundCall& c, ArgKind eventKind) {
    const Invocables& reg = Invocables::Get();
    if (!reg.HasType(c.component))
        return Label(c) + ": no operations are registered for component type \"" + c.component + "\"";
    const InvocableMethod* m = reg.Find(c.component, c.method);
    if (!m) {
        // Listing the registered operations lets a misspelt name be corrected from the message
        // alone.
        std::string known;
        for (const auto& n : reg.MethodNames(c.component)) known += (known.empty() ? "" : ", ") + n;
        return Label(c) + ": " + c.component + " has no operation \"" + c.method + "\" (known: " + known + ")";
    }
    const ArgKind given = KindOf(c.arg);
    if (m->arg == ArgKind::None && given != ArgKind::None)
        return Label(c) + ": the operation takes no argument";
    if (m->arg != ArgKind::None && given == ArgKind::None && m->arg != eventKind)
        return Label(c) + ": the operation takes " + KindName(m->arg) + " and \"args\" lists none";
    // Converted only to learn whether it can be; the result is dropped, and ArgumentFor converts
    // again when the call runs.
    InvokeArg converted;
    if (given != ArgKind::None && !Invocables::Convert(c.arg, m->arg, converted))
        return Label(c) + ": the operation takes " + KindName(m->arg) + ", not " + KindName(given);
    return "";
}

// Looks everything up afresh, since the target may have been destroyed after binding. Each failure
// logs a warning and returns, so it does not stop the calls that follow.
void RunBoundCall(const BoundCall& c, const InvokeArg& eventValue) {
    Component* target = c.target.Get();
    if (!target || target->IsDestroying()) {
        Log::Warningf("widget event: the target of {} at \"{}\" is gone", Label(c), c.objectPath);
        return;
    }
    const InvocableMethod* m = Invocables::Get().Find(c.component, c.method);
    InvokeArg arg;
    if (!m || !ArgumentFor(*m, c, eventValue, arg)) {
        Log::Warningf("widget event: {} at \"{}\": {}", Label(c), c.objectPath,
                      m ? "the argument does not fit" : "no such operation");
        return;
    }
    std::string whyNot;
    if (!Invocables::Get().Call(*target, c.component, c.method, arg, whyNot))
        Log::Warningf("widget event: {} at \"{}\": {}", Label(c), c.objectPath, whyNot);
}

namespace {
// Slots only ever added: assigning a binding into a slot reuses its strings' room.
struct BoundCallCopies {
    std::vector<BoundCall> slots;
    // Only the first `count` slots belong to the current use; any after them are leftovers.
    size_t count = 0;
    void clear() { count = 0; }
};
thread_local ScratchStack<BoundCallCopies> boundCallCopies;
}  // namespace

void RunBoundCalls(const std::vector<BoundCall>& calls, const InvokeArg& eventValue) {
    // All bindings are copied before the first one runs, because a call may change the list or
    // destroy the widget that owns it, which would leave the loop on freed memory.
    const auto copy = boundCallCopies.Take();
    if (copy->slots.size() < calls.size()) copy->slots.resize(calls.size());
    for (const BoundCall& c : calls) copy->slots[copy->count++] = c;
    for (size_t i = 0; i < copy->count; ++i) RunBoundCall(copy->slots[i], eventValue);
}

// Returns an empty string on success, else the first problem with the index of its entry. Null
// means no bindings and clears `out`; on an error `out` keeps what it had, because entries are
// gathered in a local list and moved over at the end.
std::string ReadBoundCalls(const Json& j, ArgKind eventKind, std::vector<BoundCall>& out,
                           const FieldContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return "";
    }
    if (!j.is_array()) return "expected an array of {\"object\", \"component\", \"method\", \"args\"}";
    std::vector<BoundCall> calls;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        const std::string where = "entry " + std::to_string(i);
        if (!e.is_object()) return where + ": expected {\"object\", \"component\", \"method\"}";
        // Unknown keys are refused so that a slip such as "arg" for "args" is reported instead of
        // silently losing the argument.
        for (const auto& [key, _] : e.items())
            if (key != "object" && key != "component" && key != "method" && key != "args")
                return where + ": unknown key \"" + key + "\"";
        for (const char* key : {"object", "component", "method"})
            if (!e.contains(key) || !e[key].is_string())
                return where + ": \"" + key + "\" must be a string";
        BoundCall c;
        c.objectPath = e["object"].get<std::string>();
        c.component = e["component"].get<std::string>();
        c.method = e["method"].get<std::string>();
        const std::string label = where + " (" + Label(c) + ")";

        const InvocableMethod* m = Invocables::Get().Find(c.component, c.method);
        if (e.contains("args")) {
            const Json& args = e["args"];
            if (!args.is_array() || args.size() > 1) return label + ": \"args\" must be an array of at most one value";
            if (args.size() == 1) {
                // Without a known operation there is no kind to convert the value to, so
                // CheckBoundCall words the error for the missing type or operation.
                if (!m) return CheckBoundCall(c, eventKind);
                if (m->arg == ArgKind::None) return label + ": the operation takes no argument";
                const std::string err = Invocables::ArgFromJson(args[0], m->arg, c.arg);
                if (!err.empty()) return label + ": " + err;
            }
        }
        // A missing "args" and an empty array both leave c.arg unset here, so the operation must
        // take nothing or the event's own kind.
        if (std::string err = CheckBoundCall(c, eventKind); !err.empty()) return where + ": " + err;

        GameObject* object = ctx.ResolveObject(c.objectPath);
        if (!object) return label + ": no object at path \"" + c.objectPath + "\"";
        Component* target = Invocables::Get().FindComponent(*object, c.component);
        if (!target) return label + ": object \"" + c.objectPath + "\" has no " + c.component;
        c.target = Ref<Component>(target);
        calls.push_back(std::move(c));
    }
    out = std::move(calls);
    return "";
}

Json WriteBoundCalls(const std::vector<BoundCall>& calls) {
    Json a = Json::array();
    for (const auto& c : calls) {
        Json e = {{"object", c.objectPath}, {"component", c.component}, {"method", c.method}};
        // The path of a live target replaces the stored one, so an object renamed or moved since
        // binding is written where it is now. A target that is gone keeps its old path.
        if (Component* t = c.target.Get()) e["object"] = t->gameObject().Path();
        // Left out when nothing is bound, which ReadBoundCalls takes as no argument.
        if (KindOf(c.arg) != ArgKind::None) e["args"] = Json::array({Invocables::ArgToJson(c.arg)});
        a.push_back(std::move(e));
    }
    return a;
}

}  // namespace vantage
