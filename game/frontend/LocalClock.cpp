/*
 * Answers with the time fixed through Override, or the device's local ticks when none is set.
 */
#include "game/frontend/LocalClock.h"

#include "engine/store/DateTicks.h"

namespace {
std::optional<int64_t> overridden;
}

int64_t LocalClock::NowTicks() { return overridden ? *overridden : vantage::NowLocalTicks(); }

void LocalClock::Override(std::optional<int64_t> ticks) { overridden = ticks; }
