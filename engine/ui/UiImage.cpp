/*
 * Stores an image's fill method in scene files by name; reading and writing share one table, so a
 * name written out is always one that reads back.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/EnumCodec.h"

namespace vantage {
namespace {
const std::pair<const char*, FillMethod> kMethods[] = {
    {"Horizontal", FillMethod::Horizontal},
    {"Vertical", FillMethod::Vertical},
    {"Radial360", FillMethod::Radial360},
};
}  // namespace

std::string FieldCodec<FillMethod>::Read(const Json& j, FillMethod& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kMethods);
}
Json FieldCodec<FillMethod>::Write(const FillMethod& v) { return WriteNamedEnum(v, kMethods); }

}  // namespace vantage
