#pragma once
// The daily mission's countdown text, from a number of seconds, in the culture-independent form
// of a time span: [-][d.]hh:mm:ss[.fffffff].
#include <cstdint>
#include <string>

/// The standard text of a span of `ticks` (100-nanosecond units).
std::string TimeSpanText(int64_t ticks);

/// Seconds as whole ticks, cut toward zero; not-a-number gives 0 and values beyond the span
/// range are held at its ends, so no input can overflow.
int64_t SecondsToSpanTicks(double seconds);

/// The countdown: mm:ss up to one hour (characters 3..7 of the standard text), hh:mm:ss beyond,
/// or ">N hr" with N the whole hours (halves to even) when `simpleHourFormat` is set.
std::string RemainingTimeText(double seconds, bool simpleHourFormat);
