/*
 * Text counts as a number only when std::from_chars takes the whole of it; the parsers then test
 * it against bounds that include both ends and answer nullopt otherwise. The two range functions
 * put such bounds into words for refusals.
 */
#include "app/NumberArgs.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vantage::app {

namespace {
template <typename T>
std::optional<T> FromChars(std::string_view text) {
    // from_chars takes no leading '+', and neither do we; leading spaces are refused too.
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12a" reads as 12 but stops at the 'a'. A value too big
    // for T sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<long long> ParseWhole(std::string_view text, long long min, long long max) {
    auto v = FromChars<long long>(text);
    if (!v || *v < min || *v > max) return std::nullopt;
    return v;
}

std::optional<unsigned long long> ParseUnsigned(std::string_view text) {
    if (!text.empty() && text[0] == '-') return std::nullopt;
    return FromChars<unsigned long long>(text);
}

std::optional<double> ParseFinite(std::string_view text, double min, double max) {
    auto v = FromChars<double>(text);
    // from_chars accepts "nan" and "inf", and a nan would slip past both comparisons, which are
    // false for it.
    if (!v || !std::isfinite(*v) || *v < min || *v > max) return std::nullopt;
    return v;
}

std::string WholeRange(long long min, long long max) { return fmt::format("a whole number of {}..{}", min, max); }
std::string NumberRange(double min, double max) { return fmt::format("a number of {}..{}", min, max); }

}  // namespace vantage::app
