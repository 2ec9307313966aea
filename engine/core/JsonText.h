#pragma once
// Reading JSON from outside: files, answers from a server, script arguments. The parse refuses
// nesting deeper than a bound before any recursive walk (copying, dumping, destroying a deep tree
// recurses once per level), and a refusal says what and where without throwing.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vantage {

class JsonText {
public:
    /// Deep enough for every scene, template and record (objects nest at most 64 levels, two
    /// JSON levels each), far from what the stack can take.
    static constexpr int kContentDepth = 256;

    /// Parses `text` into `out`. False with `error` (the place and the fault: malformed, a number
    /// out of range, nested deeper than `maxDepth`) when it is not JSON this game reads.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error,
                      int maxDepth = kContentDepth);
    /// The deepest nesting of arrays and objects in `text` (brackets inside strings do not
    /// count), found by a scan that stops once it passes `limit`.
    static int NestingDepth(std::string_view text, int limit);

    /// `j[key]` as text into `out`, which keeps its value when the key is absent. False when the
    /// key holds anything but text.
    static bool ReadText(const nlohmann::json& j, const char* key, std::string& out);
};

}  // namespace vantage
