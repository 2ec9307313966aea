/*
 * Turns a number of seconds into countdown text in two steps: the seconds become whole ticks, held
 * inside the 64-bit range, and the ticks are written as a time span. RemainingTimeText then cuts
 * the part it needs out of that text by character position, so its result depends on the exact
 * layout WriteTimeSpan produces.
 */
#include "game/frontend/DailyTimerText.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Halves go to the even neighbour, whatever the floating-point rounding mode.
int64_t RoundHalfToEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    int64_t r = int64_t(lower);
    // Only an odd lower value is raised on an exact half: 2.5 stays 2 while 3.5 becomes 4.
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
    return r;
}
}  // namespace

namespace {
// Written into fmt's buffer (its room is inline): the menu asks for the countdown every frame.
void WriteTimeSpan(fmt::memory_buffer& out, int64_t ticks) {
    const bool negative = ticks < 0;
    // The subtraction is unsigned because the most negative int64_t has no positive counterpart,
    // and negating it as a signed value would overflow.
    const uint64_t t = negative ? uint64_t(0) - uint64_t(ticks) : uint64_t(ticks);
    const uint64_t days = t / kTicksPerDay;
    const uint64_t hours = t / kTicksPerHour % 24;
    const uint64_t minutes = t / kTicksPerMinute % 60;
    const uint64_t seconds = t / kTicksPerSecond % 60;
    const uint64_t fraction = t % kTicksPerSecond;
    auto at = std::back_inserter(out);
    if (negative) out.push_back('-');
    if (days > 0) fmt::format_to(at, "{}.", days);
    fmt::format_to(at, "{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction > 0) fmt::format_to(at, ".{:07}", fraction);
}
}  // namespace

std::string TimeSpanText(int64_t ticks) {
    fmt::memory_buffer text;
    WriteTimeSpan(text, ticks);
    return fmt::to_string(text);
}

int64_t SecondsToSpanTicks(double seconds) {
    // This test has to come first: a not-a-number fails both comparisons below and would reach the
    // integer cast, which is undefined for it.
    if (std::isnan(seconds)) return 0;
    constexpr double kLimit = double(std::numeric_limits<int64_t>::max() / kTicksPerSecond);
    // The limit is the count of whole seconds that fit, so the product in the last line stays
    // within int64_t.
    if (seconds >= kLimit) return std::numeric_limits<int64_t>::max() / kTicksPerSecond * kTicksPerSecond;
    if (seconds <= -kLimit) return -(std::numeric_limits<int64_t>::max() / kTicksPerSecond * kTicksPerSecond);
    return int64_t(seconds * double(kTicksPerSecond));
}

std::string RemainingTimeText(double seconds, bool simpleHourFormat) {
    const int64_t ticks = SecondsToSpanTicks(seconds);
    const double totalHours = double(ticks) / double(kTicksPerHour);
    fmt::memory_buffer buffer;
    WriteTimeSpan(buffer, ticks);
    const std::string_view text(buffer.data(), buffer.size());
    // For 90.5 seconds the 905,000,000 ticks read 00:01:30.5000000, and the five characters from
    // index 3 are 01:30.
    if (!(totalHours > 1.0)) return std::string(text.substr(3, 5));
    if (!simpleHourFormat) return std::string(text.substr(0, 8));
    // 9000 seconds are 2.5 hours and give ">2 hr"; 12600 seconds are 3.5 hours and give ">4 hr".
    return fmt::format(">{} hr", RoundHalfToEven(double(float(totalHours))));
}
