// The daily mission countdown's text for the waits it can show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/frontend/DailyTimerText.h"
#include "tests/common/CaseName.h"

namespace {

// Checks the countdown's text as a table of waits in seconds, each with the hour format to use and
// the expected string. Further tests cover the underlying time span text, which takes ticks, and
// numbers that no clock can show.
struct TextCase {
    double seconds;
    bool simpleHours;
    const char* text;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.seconds << " s" << (c.simpleHours ? " simple hours" : ""); }
};

class CountdownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CountdownText, Reads) {
    EXPECT_EQ(RemainingTimeText(GetParam().seconds, GetParam().simpleHours), GetParam().text)
        << GetParam().seconds << " s, simple hours " << GetParam().simpleHours;
}

// Above one hour the plain format equals the first eight characters of the span's text, so 93780
// s, "1.02:03:00" in full, ends in a colon.
INSTANTIATE_TEST_SUITE_P(
    Table, CountdownText,
    ::testing::Values(
        TextCase{1799.5, false, "29:59"},          // the fraction is cut off
        TextCase{1800, false, "30:00"},
        TextCase{600, false, "10:00"},
        TextCase{59.9, false, "00:59"},
        TextCase{3600, false, "00:00"},            // exactly one hour: still minutes and seconds
        TextCase{3600, true, "00:00"},
        TextCase{5400, false, "01:30:00"},
        TextCase{5400, true, ">2 hr"},             // 1.5 hours: halves go to the even number
        TextCase{9000, true, ">2 hr"},             // 2.5 hours
        TextCase{12600, true, ">4 hr"},            // 3.5 hours
        TextCase{10800 + 60, true, ">3 hr"},
        TextCase{93780, false, "1.02:03:"},        // a day, two hours and three minutes
        TextCase{0, false, "00:00"}),
    vantage::test::CaseName());

TEST(CountdownText, TheStandardFormOfASpan) {
    EXPECT_EQ(TimeSpanText(0), "00:00:00");
    // A tick is 100 ns: 17,995,000,000 ticks are 1799.5 s, and a fraction is written with seven
    // digits.
    EXPECT_EQ(TimeSpanText(17'995'000'000), "00:29:59.5000000");
    EXPECT_EQ(TimeSpanText(-100'000), "-00:00:00.0100000");
    EXPECT_EQ(TimeSpanText(937'800'000'000), "1.02:03:00");
}

TEST(CountdownText, AnyNumberGivesText) {
    // 1e300 seconds is beyond a 64-bit tick count, and converting such a double, or NaN, to an
    // integer without a check is undefined behaviour.
    for (double s : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300, -0.01}) {
        EXPECT_FALSE(RemainingTimeText(s, false).empty()) << s;
        EXPECT_FALSE(RemainingTimeText(s, true).empty()) << s;
    }
    EXPECT_EQ(RemainingTimeText(std::nan(""), false), "00:00");
}

}  // namespace
