#pragma once
// Numbers typed on the command line or in a script: plain decimal, finite, inside a range. A
// refusal names the range, so a typo never becomes a run that never ends or ends at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantage::app {

/// Most frames a run or a step may ask for (about 19 days at 60 frames a second).
inline constexpr long long kMaxFrames = 100'000'000;
/// Longest wait a step may ask for, in seconds of game time.
inline constexpr double kMaxStepSeconds = 86'400;
/// Largest distance, angle or screen position a step may give.
inline constexpr double kMaxStepMagnitude = 1e6;

/// A whole number of min..max ("12", "-3"); nullopt for anything else.
std::optional<long long> ParseWhole(std::string_view text, long long min, long long max);
/// An unsigned whole number that fits 64 bits ("0".."18446744073709551615").
std::optional<unsigned long long> ParseUnsigned(std::string_view text);
/// A finite number of min..max ("0.5", "1e-3"); nullopt for nan, inf, 1e999 and the like.
std::optional<double> ParseFinite(std::string_view text, double min, double max);

/// "a whole number of MIN..MAX" and "a number of MIN..MAX", for messages.
std::string WholeRange(long long min, long long max);
std::string NumberRange(double min, double max);

}  // namespace vantage::app
