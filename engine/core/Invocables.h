#pragma once
// Public operations of component classes, callable by name: what buttons, sliders and text
// inputs bind to in scene files, and what the script runner calls.
//
//   Invocables::Register<Menu_Manager>("Menu_Manager", "OnClickPlay", &Menu_Manager::OnClickPlay);
//   Invocables::Register<Menu_Manager>("Menu_Manager", "OnClickQualityLevel",
//                                      &Menu_Manager::OnClickQualityLevel);  // void(int)
//
// An operation takes no argument or one int, float, bool or string argument; its result, if
// any, is ignored. The type name is the one the class is registered under in the TypeRegistry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace vantage {

enum class ArgKind { None, Int, Float, Bool, String };

/// An operation's argument; monostate for none.
using InvokeArg = std::variant<std::monostate, int, float, bool, std::string>;

ArgKind KindOf(const InvokeArg& arg);
const char* KindName(ArgKind kind);

template <typename A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else static_assert(!sizeof(A), "operations take no argument or one int, float, bool or string");
}

struct InvocableMethod {
    std::string typeName;
    std::string name;
    ArgKind arg = ArgKind::None;
    /// The argument already has kind `arg` (Invocables::Call converts it).
    std::function<void(Component&, const InvokeArg&)> call;
};

class Invocables {
public:
    static Invocables& Get();

    template <typename T, typename R>
    static void Register(const std::string& type, const std::string& method, R (T::*fn)()) {
        Get().Insert<T>(type, method, ArgKind::None, [fn](Component& c, const InvokeArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <typename T, typename R>
    static void Register(const std::string& type, const std::string& method, R (T::*fn)() const) {
        Get().Insert<T>(type, method, ArgKind::None, [fn](Component& c, const InvokeArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <typename T, typename R, typename A>
    static void Register(const std::string& type, const std::string& method, R (T::*fn)(A)) {
        Get().Insert<T>(type, method, ArgKindOf<A>(), [fn](Component& c, const InvokeArg& a) {
            (static_cast<T&>(c).*fn)(Unpack<std::decay_t<A>>(a));
        });
    }
    template <typename T, typename R, typename A>
    static void Register(const std::string& type, const std::string& method, R (T::*fn)(A) const) {
        Get().Insert<T>(type, method, ArgKindOf<A>(), [fn](Component& c, const InvokeArg& a) {
            (static_cast<T&>(c).*fn)(Unpack<std::decay_t<A>>(a));
        });
    }

    bool HasType(const std::string& type) const { return types_.count(type) != 0; }
    const InvocableMethod* Find(const std::string& type, const std::string& method) const;
    /// Names of a type's operations, sorted (for error messages).
    std::vector<std::string> MethodNames(const std::string& type) const;
    /// The first live component on `object` of the registered type (or a class derived from it).
    Component* FindComponent(const GameObject& object, const std::string& type) const;
    /// True when `component` is of the registered type (or derived from it).
    bool IsOfType(const Component& component, const std::string& type) const;

    /// Calls `method` of `type` on `target` with `arg` (converted: an int fits a float, a whole
    /// float an int). Refused, with the reason, for an unknown operation, a target of another
    /// type, or an argument that does not fit.
    bool Call(Component& target, const std::string& type, const std::string& method,
              const InvokeArg& arg, std::string& whyNot) const;

    /// The argument of kind `kind` written in a scene file; "" or what was wrong.
    static std::string ArgFromJson(const Json& j, ArgKind kind, InvokeArg& out);
    /// The argument of kind `kind` written as text (script steps); "" or what was wrong.
    static std::string ArgFromText(const std::string& text, ArgKind kind, InvokeArg& out);
    /// `arg` converted to `kind`, or false when it does not fit.
    static bool Convert(const InvokeArg& arg, ArgKind kind, InvokeArg& out);
    static Json ArgToJson(const InvokeArg& arg);

private:
    template <typename A>
    static A Unpack(const InvokeArg& a) {
        if constexpr (std::is_same_v<A, bool>) return std::get<bool>(a);
        else if constexpr (std::is_integral_v<A>) return static_cast<A>(std::get<int>(a));
        else if constexpr (std::is_floating_point_v<A>) return static_cast<A>(std::get<float>(a));
        else return std::get<std::string>(a);
    }
    template <typename T>
    void Insert(const std::string& type, const std::string& method, ArgKind kind,
                std::function<void(Component&, const InvokeArg&)> call) {
        static_assert(std::is_base_of_v<Component, T>);
        InsertErased(type, method, kind, std::move(call),
                     [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    void InsertErased(const std::string& type, const std::string& method, ArgKind kind,
                      std::function<void(Component&, const InvokeArg&)> call,
                      std::function<bool(const Component&)> isType);

    struct TypeEntry {
        std::function<bool(const Component&)> isType;
        std::map<std::string, InvocableMethod> methods;
    };
    std::map<std::string, TypeEntry> types_;
};

}  // namespace vantage
