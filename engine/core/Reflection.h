#pragma once
// Component classes register their fields once (name, type, member); the scene loader sets them
// from JSON and the script runner reads them back by the same names.
//
//   void Register(TypeRegistry& r) {
//       r.Add<Mover>("Mover").Field("speed", &Mover::speed).Field("target", &Mover::target);
//   }
//
// Field value forms in scene files:
//   int, float, double, bool, string: JSON numbers, booleans, strings (enums: their number)
//   Vec2/Vec3/Vec4: [x, y, z]   Quat: [x, y, z] Euler degrees or [x, y, z, w]
//   Color: [r, g, b] / [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   std::vector<T>: JSON arrays of T
//   ObjectHandle: a path from the scene root ("Level1/Enemies/E3"), or from the template's root
//   inside a template file ("" or "." is the root itself); null for none
//   Ref<T>: the path of an object that has a T (the first T on it); null for none
//   TemplateRef, AssetRef: a file name under assets/templates or assets/
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace vantage {

using Json = nlohmann::json;

/// A template file by name ("Bullet" → assets/templates/Bullet.json).
struct TemplateRef {
    std::string name;
    bool Empty() const { return name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

/// An asset by path under assets/ ("clips/rifle.wav").
struct AssetRef {
    std::string path;
    bool Empty() const { return path.empty(); }
    bool operator==(const AssetRef&) const = default;
};

/// What a field reader may look up while a scene or template is being built.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// The object at `path` (see above), or nullptr.
    virtual GameObject* ResolveObject(const std::string& path) const = 0;
    /// Checks that a template or asset exists; false when it does not.
    virtual bool TemplateExists(const std::string& name) const = 0;
    virtual bool AssetExists(const std::string& path) const = 0;
    /// Parses a JSON asset (records kept in their own files); "" or what was wrong.
    virtual std::string LoadAssetJson(const std::string& path, Json& out) const {
        (void)path;
        (void)out;
        return "assets cannot be read here";
    }
};

/// Reading and writing one field type. Read returns "" on success, else what was wrong.
template <typename T, typename Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<std::string(Component&, const Json&, const FieldContext&)> read;
    std::function<Json(const Component&)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(const std::string& fieldName) const;
};

class TypeRegistry;

template <typename T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}
    template <typename M>
    TypeBuilder& Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<M>::Name();
        f.read = [member](Component& c, const Json& j, const FieldContext& ctx) {
            return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) {
            return FieldCodec<M>::Write(static_cast<const T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// Takes over every field registered for a base class.
    template <typename B>
    TypeBuilder& Base();

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <typename T>
    TypeBuilder<T> Add(const std::string& name) {
        auto& info = Insert(name, std::type_index(typeid(T)),
                            [](GameObject& o) -> Component* { return o.AddComponent<T>(); });
        return TypeBuilder<T>(*this, info);
    }
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Of(const Component& c) const { return Find(std::type_index(typeid(c))); }
    std::vector<std::string> Names() const;

private:
    TypeInfo& Insert(const std::string& name, std::type_index type,
                     std::function<Component*(GameObject&)> add);
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    if (const TypeInfo* base = registry_.Find(std::type_index(typeid(B))))
        for (const auto& f : base->fields) info_.fields.push_back(f);
    return *this;
}

// ---- codecs -------------------------------------------------------------------------------

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return std::is_integral_v<T> ? "int" : "float"; }
    static std::string Read(const Json& j, T& out, const FieldContext&) {
        if (!j.is_number()) return "expected a number";
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return "expected a whole number";
        }
        out = j.get<T>();
        return "";
    }
    static Json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<bool> {
    static std::string Name() { return "bool"; }
    static std::string Read(const Json& j, bool& out, const FieldContext&) {
        if (!j.is_boolean()) return "expected true or false";
        out = j.get<bool>();
        return "";
    }
    static Json Write(const bool& v) { return v; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Name() { return "enum"; }
    static std::string Read(const Json& j, T& out, const FieldContext&) {
        if (!j.is_number_integer()) return "expected the enum's number";
        out = static_cast<T>(j.get<int>());
        return "";
    }
    static Json Write(const T& v) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<std::string> {
    static std::string Name() { return "string"; }
    static std::string Read(const Json& j, std::string& out, const FieldContext&);
    static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static std::string Name() { return "Vec2"; }
    static std::string Read(const Json& j, Vec2& out, const FieldContext&);
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static std::string Name() { return "Vec3"; }
    static std::string Read(const Json& j, Vec3& out, const FieldContext&);
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static std::string Name() { return "Vec4"; }
    static std::string Read(const Json& j, Vec4& out, const FieldContext&);
    static Json Write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<Quat> {
    static std::string Name() { return "Quat"; }
    static std::string Read(const Json& j, Quat& out, const FieldContext&);
    static Json Write(const Quat& q);
};
template <>
struct FieldCodec<Color> {
    static std::string Name() { return "Color"; }
    static std::string Read(const Json& j, Color& out, const FieldContext&);
    static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
};
template <>
struct FieldCodec<ObjectHandle> {
    static std::string Name() { return "object"; }
    static std::string Read(const Json& j, ObjectHandle& out, const FieldContext& ctx);
    static Json Write(const ObjectHandle& h);
};
template <>
struct FieldCodec<TemplateRef> {
    static std::string Name() { return "template"; }
    static std::string Read(const Json& j, TemplateRef& out, const FieldContext& ctx);
    static Json Write(const TemplateRef& t) { return t.name; }
};
template <>
struct FieldCodec<AssetRef> {
    static std::string Name() { return "asset"; }
    static std::string Read(const Json& j, AssetRef& out, const FieldContext& ctx);
    static Json Write(const AssetRef& a) { return a.path; }
};

template <typename T>
struct FieldCodec<Ref<T>> {
    static std::string Name() { return "ref"; }
    static std::string Read(const Json& j, Ref<T>& out, const FieldContext& ctx) {
        if (j.is_null()) {
            out = Ref<T>();
            return "";
        }
        if (!j.is_string()) return "expected an object path";
        GameObject* o = ctx.ResolveObject(j.get<std::string>());
        if (!o) return "no object at path \"" + j.get<std::string>() + "\"";
        T* c = o->GetComponent<T>();
        if (!c) {
            const TypeInfo* ti = TypeRegistry::Get().Find(std::type_index(typeid(T)));
            return "object \"" + j.get<std::string>() + "\" has no " +
                   (ti ? ti->name : std::string("component of the field's type"));
        }
        out = Ref<T>(c);
        return "";
    }
    static Json Write(const Ref<T>& r) {
        T* c = r.Get();
        return c ? Json(c->gameObject().Path()) : Json(nullptr);
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static std::string Name() { return "array of " + FieldCodec<T>::Name(); }
    static std::string Read(const Json& j, std::vector<T>& out, const FieldContext& ctx) {
        if (!j.is_array()) return "expected an array";
        std::vector<T> values(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                std::string err = FieldCodec<bool>::Read(j[i], b, ctx);
                if (!err.empty()) return "element " + std::to_string(i) + ": " + err;
                values[i] = b;
            } else {
                std::string err = FieldCodec<T>::Read(j[i], values[i], ctx);
                if (!err.empty()) return "element " + std::to_string(i) + ": " + err;
            }
        }
        out = std::move(values);
        return "";
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (size_t i = 0; i < v.size(); ++i) a.push_back(FieldCodec<T>::Write(T(v[i])));
        return a;
    }
};

}  // namespace vantage
