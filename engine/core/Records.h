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
// Spelled out for compilers that do not deduce an aggregate's arguments themselves.
template <typename T, typename M>
RecordField(const char*, M T::*) -> RecordField<T, M>;

template <typename T>
struct RecordTraits;

template <typename T>
concept IsRecord = requires { RecordTraits<T>::fields; };

/// Read inline or from a record file; defined in FieldCodec.h.
template <IsRecord T>
struct FieldCodec<T>;

}  // namespace vantage
