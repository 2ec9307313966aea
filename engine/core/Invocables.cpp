/*
 * Maps type names to named operations, each stored with its argument kind and a type-erased
 * callable, and runs them on a component. Registration fills the map; a call then looks the
 * operation up, tests the target's real class, converts the argument and only then invokes. Values
 * written as JSON or text are parsed straight into the kind the operation asks for. The registry
 * is one shared instance with no lock of its own, and refusals are reported as text, false or
 * nullptr.
 */
#include "engine/core/Invocables.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantage {

ArgKind KindOf(const InvokeArg& arg) {
    // The case numbers are positions in the InvokeArg variant, so reordering its alternatives
    // means changing them too; monostate at index 0 falls to the default.
    switch (arg.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::String;
        default: return ArgKind::None;
    }
}

const char* KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::String: return "a string";
    }
    return "?";
}

Invocables& Invocables::Get() {
    // Built on first use, so a registration that runs during static initialisation of another
    // source file still finds a constructed map.
    static Invocables registry;
    return registry;
}

void Invocables::InsertErased(const std::string& type, const std::string& method, ArgKind kind,
                              std::function<void(Component&, const InvokeArg&)> call,
                              std::function<bool(const Component&)> isType) {
    TypeEntry& entry = types_[type];
    entry.isType = std::move(isType);
    // Registering the same pair again replaces the operation in place. Map nodes do not move, so
    // pointers returned by Find survive later insertions.
    entry.methods[method] = InvocableMethod{type, method, kind, std::move(call)};
}

const InvocableMethod* Invocables::Find(const std::string& type, const std::string& method) const {
    auto t = types_.find(type);
    if (t == types_.end()) return nullptr;
    auto m = t->second.methods.find(method);
    return m == t->second.methods.end() ? nullptr : &m->second;
}

std::vector<std::string> Invocables::MethodNames(const std::string& type) const {
    std::vector<std::string> names;
    if (auto t = types_.find(type); t != types_.end())
        for (const auto& [name, _] : t->second.methods) names.push_back(name);
    return names;
}

bool Invocables::IsOfType(const Component& component, const std::string& type) const {
    auto t = types_.find(type);
    return t != types_.end() && t->second.isType(component);
}

Component* Invocables::FindComponent(const GameObject& object, const std::string& type) const {
    auto t = types_.find(type);
    if (t == types_.end()) return nullptr;
    // Derived classes pass the type test too, so with several matches the order of the component
    // list decides.
    for (const auto& c : object.Components())
        if (!c->IsDestroying() && t->second.isType(*c)) return c.get();
    return nullptr;
}

bool Invocables::Convert(const InvokeArg& arg, ArgKind kind, InvokeArg& out) {
    const ArgKind have = KindOf(arg);
    if (have == kind) {
        out = arg;
        return true;
    }
    if (kind == ArgKind::Float && have == ArgKind::Int) {
        // The cast makes the variant hold its float alternative. Large ints round: 16777217
        // becomes 16777216.
        out = float(std::get<int>(arg));
        return true;
    }
    if (kind == ArgKind::Int && have == ArgKind::Float) {
        const float f = std::get<float>(arg);
        // 2147483520 is the largest float below 2^31, so the cast to int cannot overflow. 3.0
        // becomes 3, while 2.5, infinity and NaN are refused and leave out untouched.
        if (std::isfinite(f) && std::floor(f) == f && std::fabs(f) <= 2147483520.0f) {
            out = int(f);
            return true;
        }
    }
    return false;
}

bool Invocables::Call(Component& target, const std::string& type, const std::string& method,
                      const InvokeArg& arg, std::string& whyNot) const {
    const InvocableMethod* m = Find(type, method);
    if (!m) {
        whyNot = HasType(type) ? type + " has no operation \"" + method + "\""
                               : "no operations are registered for \"" + type + "\"";
        return false;
    }
    // Must come before the call: the stored callable does a static_cast to the registered class,
    // which is undefined behaviour on a component of another class.
    if (!IsOfType(target, type)) {
        whyNot = "the target is not a " + type;
        return false;
    }
    InvokeArg converted;
    // The callable unpacks with std::get, which throws unless the variant holds the alternative
    // for the registered kind.
    if (!Convert(arg, m->arg, converted)) {
        whyNot = type + "." + method + " takes " + KindName(m->arg) + ", not " + KindName(KindOf(arg));
        return false;
    }
    m->call(target, converted);
    return true;
}

std::string Invocables::ArgFromJson(const Json& j, ArgKind kind, InvokeArg& out) {
    switch (kind) {
        case ArgKind::None: return "the operation takes no argument";
        case ArgKind::Int:
            if (!j.is_number_integer()) return "expected a whole number";
            if (j.get<long long>() < std::numeric_limits<int>::min() || j.get<long long>() > std::numeric_limits<int>::max())
                return "the number is out of range";
            out = j.get<int>();
            return "";
        case ArgKind::Float:
            // Whole numbers pass too, so 2 may stand for 2.0.
            if (!j.is_number()) return "expected a number";
            out = j.get<float>();
            return "";
        case ArgKind::Bool:
            if (!j.is_boolean()) return "expected true or false";
            out = j.get<bool>();
            return "";
        case ArgKind::String:
            if (!j.is_string()) return "expected a string";
            out = j.get<std::string>();
            return "";
    }
    return "unknown argument kind";
}

std::string Invocables::ArgFromText(const std::string& text, ArgKind kind, InvokeArg& out) {
    switch (kind) {
        case ArgKind::None:
            if (!text.empty()) return "the operation takes no argument";
            out = std::monostate{};
            return "";
        case ArgKind::Int: {
            errno = 0;
            char* end = nullptr;
            const long v = std::strtol(text.c_str(), &end, 10);
            // strtol turns an empty string into 0 with end at the terminator, hence the separate
            // test; *end catches trailing text such as "12px". The int limits matter where long is
            // wider than int, ERANGE where the value does not fit even a long.
            if (text.empty() || *end != '\0' || errno == ERANGE || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max())
                return "expected a whole number, not \"" + text + "\"";
            out = int(v);
            return "";
        }
        case ArgKind::Float: {
            errno = 0;
            char* end = nullptr;
            const float v = std::strtof(text.c_str(), &end);
            // strtof reads "inf" and "nan" as valid input, so the isfinite test is what turns them
            // away.
            if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
                return "expected a number, not \"" + text + "\"";
            out = v;
            return "";
        }
        case ArgKind::Bool:
            if (text == "true") out = true;
            else if (text == "false") out = false;
            else return "expected true or false, not \"" + text + "\"";
            return "";
        case ArgKind::String:
            out = text;
            return "";
    }
    return "unknown argument kind";
}

Json Invocables::ArgToJson(const InvokeArg& arg) {
    switch (KindOf(arg)) {
        case ArgKind::Int: return std::get<int>(arg);
        case ArgKind::Float: return std::get<float>(arg);
        case ArgKind::Bool: return std::get<bool>(arg);
        case ArgKind::String: return std::get<std::string>(arg);
        case ArgKind::None: break;
    }
    return nullptr;
}

}  // namespace vantage
