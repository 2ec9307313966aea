/*
 * Gives each field type a text name, a JSON reader and a JSON writer, picked at compile time
 * through specializations of FieldCodec. Arrays, optionals and records build on the codecs of the
 * types inside them, so one call recurses down to the plain values. Read returns an empty string
 * on success; on failure, arrays and records put the element number or field name in front of the
 * message from below. They read into a fresh value and assign it last, so a failed read leaves the
 * output as it was.
 */
#pragma once
// How each field type is read from and written to scene files. Included by the registration
// tables (*Types.cpp), the scene loader and the script steps; component headers need only
// Reflection.h.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Records.h"
#include "engine/core/Reflection.h"

namespace vantage {


// Covers whole and floating-point numbers. C++ counts bool as arithmetic, so it is excluded here
// and has its own codec below.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return std::is_integral_v<T> ? "int" : "float"; }
    static std::string Read(const Json& j, T& out, const FieldContext&) {
        if (!j.is_number()) return "expected a number";
        if constexpr (std::is_integral_v<T>) {
            // A float field takes 3 as well as 3.5, while a whole-number field refuses even 3.0,
            // which the JSON library holds as floating point.
            if (!j.is_number_integer()) return "expected a whole number";
        }
        out = j.get<T>();
        return "";
    }
    static Json Write(const T& v) { return v; }
};

// Takes only JSON true or false; 0 and 1 are refused.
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

// Fallback for enums without a codec of their own. A full specialization for one enum type is
// preferred over this partial one, so an enum can be given a codec that uses names, for instance
// through ReadNamedEnum.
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

// Stored as the path of the object that holds the component, so reading takes two steps: find the
// object, then its T. Each step has its own error, and null clears the reference.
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
            // The registry is consulted only to word the error; an unregistered type gets a
            // general phrase.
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

// Reads into a new vector sized to the JSON array, so the result replaces the old contents instead
// of adding to them, and one bad element rejects the whole array.
template <typename T>
struct FieldCodec<std::vector<T>> {
    static std::string Name() { return "array of " + FieldCodec<T>::Name(); }
    static std::string Read(const Json& j, std::vector<T>& out, const FieldContext& ctx) {
        if (!j.is_array()) return "expected an array";
        std::vector<T> values(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // std::vector<bool> packs its elements, so values[i] is a proxy that cannot bind to
            // the bool& that Read takes; a local bool is filled and copied in.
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

// A value the content may leave out (null or absent): code then works one out.
template <typename T>
struct FieldCodec<std::optional<T>> {
    static std::string Name() { return "optional " + FieldCodec<T>::Name(); }
    static std::string Read(const Json& j, std::optional<T>& out, const FieldContext& ctx) {
        // Null is handled here and never reaches T's codec. For a T that accepts null itself, such
        // as ObjectHandle, the result is therefore an empty optional, not an optional holding an
        // empty handle.
        if (j.is_null()) {
            out.reset();
            return "";
        }
        T value{};
        std::string err = FieldCodec<T>::Read(j, value, ctx);
        if (err.empty()) out = std::move(value);
        return err;
    }
    static Json Write(const std::optional<T>& v) { return v ? FieldCodec<T>::Write(*v) : Json(nullptr); }
};

// For structs whose fields are listed in RecordTraits. Read takes either the object itself or a
// string with the path of a file that holds it; Write always puts the object in place, so a record
// that came from a file is written out in full.
template <IsRecord T>
struct FieldCodec<T> {
    static std::string Name() { return "record"; }

    static std::string Read(const Json& j, T& out, const FieldContext& ctx) {
        if (j.is_string()) {
            Json loaded;
            if (std::string err = ctx.LoadAssetJson(j.get<std::string>(), loaded); !err.empty()) return err;
            // Calls ReadObject, not Read, so a file that holds just another path is refused
            // instead of followed. The path leads the message: "a.json: points: element 1: element
            // 2: expected a number" points to the third number of the second entry in an array of
            // Vec3.
            std::string err = ReadObject(loaded, out, ctx);
            return err.empty() ? "" : j.get<std::string>() + ": " + err;
        }
        return ReadObject(j, out, ctx);
    }

    static Json Write(const T& v) {
        Json j = Json::object();
        // The fold writes every listed field, including those still at their defaults.
        std::apply([&](const auto&... f) { ((j[f.name] = WriteMember(v.*(f.member))), ...); },
                   RecordTraits<T>::fields);
        return j;
    }

private:
    // Lets the compiler deduce M from the member, so the fold above can pick the right codec for
    // each field.
    template <typename M>
    static Json WriteMember(const M& m) { return FieldCodec<M>::Write(m); }

    static std::string ReadObject(const Json& j, T& out, const FieldContext& ctx) {
        if (!j.is_object()) return "expected an object or the path of a record file";
        // Starts from T's defaults, not from out, so a field absent from the JSON gets its default
        // and does not keep an old value.
        T value{};
        std::string error;
        for (const auto& entry : j.items()) {
            // Named copies: older compilers cannot capture structured bindings.
            const std::string& key = entry.key();
            const Json& item = entry.value();
            bool known = false;
            // Fields differ in type, so a fold tests each one against the key in place of a loop.
            // The match sets known and reads that member. error is empty whenever a key starts,
            // since a failure returns below, and once it is set no later field is read.
            std::apply(
                [&](const auto&... f) {
                    ((error.empty() && key == f.name
                          ? (known = true, error = ReadMember(item, value.*(f.member), ctx, key))
                          : std::string()),
                     ...);
                },
                RecordTraits<T>::fields);
            // A misspelt key is reported here and not silently ignored.
            if (!known) return "unknown record field \"" + key + "\"";
            if (!error.empty()) return error;
        }
        out = std::move(value);
        return "";
    }

    template <typename M>
    static std::string ReadMember(const Json& j, M& m, const FieldContext& ctx, const std::string& key) {
        std::string err = FieldCodec<M>::Read(j, m, ctx);
        return err.empty() ? "" : key + ": " + err;
    }
};

}  // namespace vantage
