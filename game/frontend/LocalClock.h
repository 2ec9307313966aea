#pragma once
// The device's local wall clock as tick counts (see engine/store/DateTicks.h), with a seam so
// tests can set the time.
#include <cstdint>
#include <optional>

class LocalClock {
public:
    static int64_t NowTicks();
    /// Replaces the clock's reading until cleared with nullopt (tests).
    static void Override(std::optional<int64_t> ticks);
};
