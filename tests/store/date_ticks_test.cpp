// Tick counts of local date-times (the daily-mission timer's stored form).
#include "engine/store/DateTicks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vantage {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The conversions depend on the process-wide TZ variable, so each test starts in UTC and the
// caller's zone is put back afterwards, even when TZ was not set at all.
class DateTicksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because the later setenv calls may invalidate the pointer that
        // getenv returns.
        if (const char* tz = std::getenv("TZ")) savedZone = tz;
        UseZone("UTC");
    }
    void TearDown() override {
        if (savedZone) setenv("TZ", savedZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect
        // conversions.
        tzset();
    }
    std::optional<std::string> savedZone;
};

struct KnownInstant {
    system_clock::time_point time;
    int64_t ticks;
};

TEST_F(DateTicksTest, KnownInstantsInUtc) {
    // A tick is 100 ns, so the last row, 100 ns before 1970, is exactly one tick below the first.
    // The 1900 row covers times far before the clock's epoch.
    const KnownInstant known[] = {
        {sys_days{1970y / January / 1}, 621'355'968'000'000'000},
        {sys_days{2000y / January / 1}, 630'822'816'000'000'000},
        {sys_days{1900y / January / 1}, 599'266'080'000'000'000},
        {sys_days{2024y / February / 29} + 12h + 34min + 56s + 789'012'300ns, 638'448'068'967'890'123},
        {sys_days{1970y / January / 1} - 100ns, 621'355'967'999'999'999},  // rounds down, not to 0
    };
    for (const auto& k : known) {
        EXPECT_EQ(TicksFromLocal(k.time), k.ticks);
        EXPECT_EQ(LocalTimePointFromTicks(k.ticks), k.time) << k.ticks;
    }
    EXPECT_EQ(kTicksAtUnixEpoch, 621'355'968'000'000'000);
}

TEST_F(DateTicksTest, TicksFollowTheLocalZone) {
    const system_clock::time_point epoch = sys_days{1970y / January / 1};
    UseZone("UTC-2");  // POSIX sign: two hours ahead of UTC
    // Two hours are 72,000,000,000 ticks. Read the other way, local midnight in this zone is 22:00
    // UTC on the day before.
    EXPECT_EQ(TicksFromLocal(epoch), kTicksAtUnixEpoch + 2 * 3600 * kTicksPerSecond);
    EXPECT_EQ(LocalTimePointFromTicks(kTicksAtUnixEpoch), epoch - 2h);

    // The rule puts summer time between the last Sundays of March and October, so July is 2 hours
    // ahead of UTC and January 1 hour. The expected values are computed in UTC, where the offset
    // is a plain addition.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");  // with daylight saving, no zone files needed
    const int64_t summerMidnightUtc = TicksFromLocal(sys_days{2024y / July / 1});
    const int64_t winterMidnightUtc = TicksFromLocal(sys_days{2024y / January / 1});
    UseZone("UTC");
    EXPECT_EQ(summerMidnightUtc, TicksFromLocal(sys_days{2024y / July / 1} + 2h));
    EXPECT_EQ(winterMidnightUtc, TicksFromLocal(sys_days{2024y / January / 1} + 1h));

    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // These days lie on both sides of the clock changes but not on them. In the hour repeated in
    // autumn, one local time stands for two instants, so a round trip could not be relied on.
    for (auto day : {sys_days{2024y / January / 15}, sys_days{2024y / June / 30}, sys_days{2023y / October / 1}}) {
        const system_clock::time_point t = day + 13h + 7min + 250ms;
        EXPECT_EQ(LocalTimePointFromTicks(TicksFromLocal(t)), t);
    }
}

TEST_F(DateTicksTest, NowIsTheLocalClock) {
    const int64_t before = TicksFromLocal(system_clock::now());
    const int64_t now = NowLocalTicks();
    const int64_t after = TicksFromLocal(system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(DateTicksTest, TicksOutsideTheClockRangeAreClamped) {
    // Tick 0 lies 62,135,596,800 seconds before 1970, while a 64-bit nanosecond clock reaches only
    // about 292 years either way.
    EXPECT_EQ(LocalTimePointFromTicks(0), system_clock::time_point::min());
    EXPECT_EQ(LocalTimePointFromTicks(kMaxTicks), system_clock::time_point::max());
    EXPECT_EQ(LocalTimePointFromTicks(-5), system_clock::time_point::min());
}

TEST(ParseTicksTest, AcceptsOnlyPlainDecimalTicksInRange) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    };
    // The largest tick count is accepted and the next one refused. Longer numbers that would
    // overflow 64 bits must give nullopt, not a wrapped value. Leading zeros are fine, but signs
    // and spaces are not.
    const Case cases[] = {
        {"0", 0},
        {"638448068967890123", 638'448'068'967'890'123},
        {"3155378975999999999", kMaxTicks},
        {"0007", 7},
        {"3155378975999999999" "0", std::nullopt},
        {"3155378976000000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12a", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"2024-02-29 12:34:56", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTicks(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseTicksTest, ReadsBackWhatFormatWrites) {
    // Includes both ends of the accepted range, 0 and kMaxTicks.
    for (int64_t ticks : {int64_t{0}, kTicksAtUnixEpoch, int64_t{638'448'068'967'890'123}, kMaxTicks})
        EXPECT_EQ(ParseTicks(FormatTicks(ticks)), ticks);
}

}  // namespace
}  // namespace vantage
