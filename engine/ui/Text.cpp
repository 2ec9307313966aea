/*
 * Converts text alignments to and from their names in JSON, with one table serving both directions
 * so that what is written can be read back.
 */
#include "engine/ui/Text.h"

#include "engine/core/EnumCodec.h"

namespace vantage {
namespace {
// A new alignment needs an entry here too. HorizontalPart and VerticalPart depend on the order of
// the enum, not of this table.
const std::pair<const char*, TextAlignment> kAlignments[] = {
    {"UpperLeft", TextAlignment::UpperLeft},   {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight}, {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},   {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
};
}  // namespace

std::string FieldCodec<TextAlignment>::Read(const Json& j, TextAlignment& out, const FieldContext&) {
    return ReadNamedEnum(j, out, kAlignments);
}
Json FieldCodec<TextAlignment>::Write(const TextAlignment& v) { return WriteNamedEnum(v, kAlignments); }

}  // namespace vantage
