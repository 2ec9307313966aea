/*
 * Two helpers share one table of name and value pairs: reading turns a string or whole number into
 * the listed value, and writing turns a value into its name.
 */
#pragma once
// Scene-file codec for enumerations: a value is written by name ("MiddleCenter")
// or by its number.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

namespace vantage {

template <typename E, size_t N>
std::string ReadNamedEnum(const Json& j, E& out, const std::pair<const char*, E> (&names)[N]) {
    if (j.is_string()) {
        for (const auto& [name, value] : names)
            if (j.get<std::string>() == name) {
                out = value;
                return "";
            }
    } else if (j.is_number_integer()) {
        // Numbers are checked against the table too, so an unlisted one is refused just like an
        // unknown name.
        for (const auto& [name, value] : names)
            if (j.get<int>() == static_cast<int>(value)) {
                out = value;
                return "";
            }
    }
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    return "expected one of " + known;
}

template <typename E, size_t N>
Json WriteNamedEnum(E v, const std::pair<const char*, E> (&names)[N]) {
    // The first matching pair wins, so of two names for one value the earlier is written.
    for (const auto& [name, value] : names)
        if (value == v) return name;
    return static_cast<int>(v);
}

}  // namespace vantage
