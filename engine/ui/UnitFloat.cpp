/*
 * Reads a UnitFloat from a JSON number, clamped by its float assignment, and writes it as a plain
 * number.
 */
#include "engine/ui/UnitFloat.h"

#include <nlohmann/json.hpp>

namespace vantage {

std::string FieldCodec<UnitFloat>::Read(const Json& j, UnitFloat& out, const FieldContext&) {
    if (!j.is_number()) return "expected a number";
    out = j.get<float>();
    return "";
}

Json FieldCodec<UnitFloat>::Write(const UnitFloat& v) { return v.Value(); }

}  // namespace vantage
