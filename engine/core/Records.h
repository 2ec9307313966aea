#pragma once
// Plain records (level descriptions, weapon stats, chapter entries) read from scene files like
// component fields: inline as a JSON object, or as the path of a JSON asset holding the object,
// so that several scenes can share one record file.
//
//   struct LevelInfo { std::string title; int enemies = 0; };
//   template <> struct vantage::RecordTraits<LevelInfo> {
//       static constexpr auto fields = std::make_tuple(
//           vantage::RecordField{"title", &LevelInfo::title},
//           vantage::RecordField{"enemies", &LevelInfo::enemies});
//   };
#include <tuple>

#include "engine/core/Reflection.h"

namespace vantage {

template <typename T, typename M>
struct RecordField {
    const char* name;
    M T::*member;
};

template <typename T>
struct RecordTraits;

template <typename T>
concept IsRecord = requires { RecordTraits<T>::fields; };

template <IsRecord T>
struct FieldCodec<T> {
    static std::string Name() { return "record"; }

    static std::string Read(const Json& j, T& out, const FieldContext& ctx) {
        if (j.is_string()) {
            Json loaded;
            if (std::string err = ctx.LoadAssetJson(j.get<std::string>(), loaded); !err.empty()) return err;
            std::string err = ReadObject(loaded, out, ctx);
            return err.empty() ? "" : j.get<std::string>() + ": " + err;
        }
        return ReadObject(j, out, ctx);
    }

    static Json Write(const T& v) {
        Json j = Json::object();
        std::apply([&](const auto&... f) { ((j[f.name] = WriteMember(v.*(f.member))), ...); },
                   RecordTraits<T>::fields);
        return j;
    }

private:
    template <typename M>
    static Json WriteMember(const M& m) { return FieldCodec<M>::Write(m); }

    static std::string ReadObject(const Json& j, T& out, const FieldContext& ctx) {
        if (!j.is_object()) return "expected an object or the path of a record file";
        T value{};
        std::string error;
        for (const auto& [key, item] : j.items()) {
            bool known = false;
            std::apply(
                [&](const auto&... f) {
                    ((error.empty() && key == f.name
                          ? (known = true, error = ReadMember(item, value.*(f.member), ctx, key))
                          : std::string()),
                     ...);
                },
                RecordTraits<T>::fields);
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
