#pragma once
// Local date-times as tick counts: 100-nanosecond units since 0001-01-01 00:00:00 on the local
// wall clock (proleptic Gregorian calendar). The daily-mission timer is stored in this form, as
// decimal text.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantage {

/// Ticks of 1970-01-01 00:00:00.
inline constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
/// Ticks of 9999-12-31 23:59:59.9999999, the last representable instant.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

/// The local wall clock now, in ticks.
int64_t NowLocalTicks();
/// The local wall-clock reading at `time`, in ticks (uses the local time zone).
int64_t TicksFromLocal(std::chrono::system_clock::time_point time);
/// The instant at which the local wall clock reads `ticks`. Where a daylight-saving change makes
/// a reading occur twice or never, the C library's choice applies. Ticks beyond the range of
/// system_clock (about the years 1678 to 2261) are clamped to it.
std::chrono::system_clock::time_point LocalTimePointFromTicks(int64_t ticks);
/// A plain decimal integer of 0..kMaxTicks (digits only); anything else gives nullopt.
std::optional<int64_t> ParseTicks(std::string_view text);
/// The decimal text ParseTicks reads back.
std::string FormatTicks(int64_t ticks);

}  // namespace vantage
