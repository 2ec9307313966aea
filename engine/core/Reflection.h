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
//
// This header names JSON but does not parse it: the codecs live in FieldCodec.h, which only the
// registration tables, the loader and the script steps include, so component headers stay cheap.
// A type that reads its own way declares its FieldCodec beside it and defines it out of line.
#include <nlohmann/json_fwd.hpp>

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
/// Defined in FieldCodec.h (and beside the types that need their own).
template <typename T, typename Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<std::string(Component&, const Json&, const FieldContext&)> read;
    std::function<Json(const Component&)> write;
};

/// A condition a loaded component must meet; a scene or template breaking it is refused, naming
/// the field.
struct FieldRequirement {
    std::string field;
    std::function<bool(const Component&)> holds;
    std::string message;
};

struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    std::vector<FieldRequirement> requirements;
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
    /// Refuses a loaded scene or template whose component of this type fails `holds`, naming
    /// `field` and saying `message`.
    TypeBuilder& Require(const std::string& field, std::function<bool(const T&)> holds, std::string message) {
        info_.requirements.push_back(
            {field, [holds](const Component& c) { return holds(static_cast<const T&>(c)); }, std::move(message)});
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

}  // namespace vantage
