/*
 * Converts between system_clock time points and 64-bit tick counts of local wall-clock time, and
 * reads and writes those counts as decimal text. Both directions shift by kTicksAtUnixEpoch and
 * apply the zone rules of the C library, so one moment gives different ticks in different zones.
 */
#include "engine/store/DateTicks.h"

#include <charconv>
#include <ctime>

namespace vantage {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, kTicksPerSecond>>;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

}  // namespace

int64_t NowLocalTicks() { return TicksFromLocal(system_clock::now()); }

int64_t TicksFromLocal(system_clock::time_point time) {
    // Rounding down keeps the fraction non-negative before 1970 too: -0.25 s becomes -1 s plus
    // 0.75 s.
    auto seconds = floor<std::chrono::seconds>(time);
    std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t fraction = floor<Ticks>(time - seconds).count();
    // tm_gmtoff is in seconds east of UTC, so two hours ahead adds 7200.
    return (int64_t(t) + local.tm_gmtoff) * kTicksPerSecond + fraction + kTicksAtUnixEpoch;
}

system_clock::time_point LocalTimePointFromTicks(int64_t ticks) {
    // Keep the result (nanoseconds since 1970) from overflowing; one day of margin leaves room
    // for the zone offset.
    constexpr int64_t span = duration_cast<Ticks>(system_clock::duration::max()).count();
    constexpr int64_t low = kTicksAtUnixEpoch - span + kTicksPerDay;
    constexpr int64_t high = kTicksAtUnixEpoch + span - kTicksPerDay;
    if (ticks < low) return system_clock::time_point::min();
    if (ticks > high) return system_clock::time_point::max();

    int64_t sinceEpoch = ticks - kTicksAtUnixEpoch;
    // Division rounds towards zero, so a negative remainder takes off one more day: one tick
    // before the epoch gives day -1 and inDay kTicksPerDay - 1.
    int64_t days = sinceEpoch / kTicksPerDay - (sinceEpoch % kTicksPerDay < 0 ? 1 : 0);
    int64_t inDay = sinceEpoch - days * kTicksPerDay;
    year_month_day date{sys_days{std::chrono::days{days}}};
    std::tm local{};
    local.tm_year = int(date.year()) - 1900;
    local.tm_mon = int(unsigned(date.month())) - 1;
    local.tm_mday = int(unsigned(date.day()));
    int64_t secondOfDay = inDay / kTicksPerSecond;
    local.tm_hour = int(secondOfDay / 3600);
    local.tm_min = int(secondOfDay / 60 % 60);
    local.tm_sec = int(secondOfDay % 60);
    local.tm_isdst = -1;  // let the zone rules decide
    // Reads the fields as local time, which takes the zone offset out again; it knows whole
    // seconds only, so the fraction is added afterwards.
    std::time_t t = std::mktime(&local);
    return system_clock::time_point(std::chrono::seconds(t)) +
           duration_cast<system_clock::duration>(Ticks(inDay % kTicksPerSecond));
}

std::optional<int64_t> ParseTicks(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars would accept a leading minus; with this test "-5", "+5" and " 5" all give no
    // value.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses numbers too large for int64_t and those above kMaxTicks, which is itself still
    // accepted.
    if (ec != std::errc() || end != text.data() + text.size() || value > kMaxTicks)
        return std::nullopt;
    return value;
}

std::string FormatTicks(int64_t ticks) { return std::to_string(ticks); }

}  // namespace vantage
