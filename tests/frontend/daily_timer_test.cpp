// The daily mission's waiting period: its stored start, the chapters' buttons and countdowns,
// and a launch; also stored values and clocks no player should meet.
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/services/Config.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/common/CaseName.h"

namespace frontend_test {
namespace {

class DailyTimer : public MenuFixture {
protected:
    DailyTimer() { Progress(1, 1, 1); }
    void StoreStart(int64_t ticks) { prefs.SetString("dailyMissionTimer", FormatTicks(ticks)); }
    void StoreStartMinutesAgo(double minutes) { StoreStart(kNoon - int64_t(minutes * kMinute)); }
    bool Available(const Menu_Manager& m) {
        for (const ChapterDetail& c : m.chapter)
            if (!c.dailyMissionButton->interactable || c.dailyMissionTimer->gameObject().ActiveSelf()) return false;
        return true;
    }
    bool Waiting(const Menu_Manager& m) {
        for (const ChapterDetail& c : m.chapter)
            if (c.dailyMissionButton->interactable || !c.dailyMissionTimer->gameObject().ActiveSelf()) return false;
        return true;
    }
    static std::string Countdown(const Menu_Manager& m, size_t chapter = 0) { return m.chapter[chapter].dailyMissionTimer->text; }
};

TEST_F(DailyTimer, TheFirstVisitStartsAFullWait) {
    Menu_Manager& m = OpenMenu();
    EXPECT_DOUBLE_EQ(m.MinutesToRecover, 30.0);
    EXPECT_TRUE(Waiting(m));
    EXPECT_NEAR(m.secondsToNextLife, 1800.0, 0.02);
    EXPECT_EQ(m.recoveryStartTime, kNoon);
    EXPECT_EQ(Countdown(m), "29:59");
    Seconds(60);
    EXPECT_NEAR(m.secondsToNextLife, 1740.0, 0.05);
    for (size_t c = 0; c < 4; ++c) EXPECT_EQ(Countdown(m, c), "28:59");
}

TEST_F(DailyTimer, AStartTwentyMinutesAgoLeavesTenMinutes) {
    StoreStartMinutesAgo(20);
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(Waiting(m));
    EXPECT_NEAR(m.secondsToNextLife, 600.0, 0.02);
    EXPECT_EQ(Countdown(m), "09:59");
}

TEST_F(DailyTimer, AnElapsedPeriodStartsAgainFromThatVisit) {
    StoreStartMinutesAgo(45);
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(m.isDailyMissionAvailable);
    EXPECT_TRUE(Available(m));
    EXPECT_EQ(m.recoveryStartTime, kNoon);  // the present, not the old start plus a period
    // Left without playing, back ten minutes later: twenty minutes to wait.
    LocalClock::Override(kNoon + 10 * kMinute);
    Menu_Manager& again = Revisit();
    EXPECT_EQ(prefs.GetString("dailyMissionTimer"), FormatTicks(kNoon));
    EXPECT_TRUE(Waiting(again));
    EXPECT_NEAR(again.secondsToNextLife, 1200.0, 0.02);
}

TEST_F(DailyTimer, ReachingZeroDuringAVisitOpensTheMission) {
    StoreStartMinutesAgo(29.9);  // six seconds left
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(Waiting(m));
    Seconds(7);
    EXPECT_TRUE(Available(m));
    EXPECT_FALSE(m.isDailyMissionAvailable);  // the countdown alone does not move the start
    LocalClock::Override(kNoon + 3 * kMinute);
    Menu_Manager& again = Revisit();
    EXPECT_TRUE(Available(again));
}

TEST_F(DailyTimer, AClockSetBackAnHourShowsNinetyMinutes) {
    StoreStart(kNoon + 60 * kMinute);
    Menu_Manager& m = OpenMenu();
    EXPECT_NEAR(m.secondsToNextLife, 5400.0, 0.02);
    m.secondsToNextLife = 5400.0;
    m.UpdateTimerLabels();
    EXPECT_EQ(Countdown(m), "01:30:00");
    m.SimpleHourFormat = true;
    m.UpdateTimerLabels();
    EXPECT_EQ(Countdown(m), ">2 hr");
}

TEST_F(DailyTimer, ALaunchStartsANewPeriod) {
    AssetsWithModes assets{kAllModes};
    StoreStartMinutesAgo(45);
    Menu_Manager& m = OpenMenu();
    ASSERT_TRUE(Available(m));
    LocalClock::Override(kNoon + 5 * kMinute);
    m.OnClickPlay();
    m.OnClickSniper_Mode();
    m.OnClickDailyMission();
    EXPECT_EQ(prefs.GetString("dailyMissionTimer"), FormatTicks(kNoon + 5 * kMinute));
    EXPECT_FALSE(m.isDailyMissionAvailable);
    EXPECT_TRUE(Waiting(m));
    EXPECT_NEAR(m.secondsToNextLife, 1800.0, 0.02);
    EXPECT_TRUE(Shown(m.loading_Panel));
    EXPECT_FALSE(Shown(m.level_Selection_Panel));
    for (int i = 0; i < 600 && scenes.CurrentScene() != "DailyMission"; ++i) Frames(1);
    EXPECT_EQ(scenes.CurrentScene(), "DailyMission");
    // Back from the mission: a nearly full wait.
    LocalClock::Override(kNoon + 8 * kMinute);
    Menu_Manager& back = Revisit();
    EXPECT_NEAR(back.secondsToNextLife, 27 * 60.0, 0.02);
}

struct OddStart {
    const char* name;
    std::function<void(Store&)> store;
    bool available;
    double seconds;  // the wait when not available
    friend void PrintTo(const OddStart& c, std::ostream* os) { *os << c.name; }
};

class OddStoredStarts : public DailyTimer, public ::testing::WithParamInterface<OddStart> {};

TEST_P(OddStoredStarts, NeverCrashAndFollowTheAbsentOrElapsedRules) {
    GetParam().store(prefs);
    Menu_Manager& m = OpenMenu();
    EXPECT_EQ(Available(m), GetParam().available);
    if (!GetParam().available) {
        EXPECT_NEAR(m.secondsToNextLife, GetParam().seconds, 0.02);
    }
    EXPECT_FALSE(Countdown(m).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddStoredStarts,
    ::testing::Values(
        // Text that is not a tick count: as if absent, a full wait from now.
        OddStart{"not a number", [](Store& s) { s.SetString("dailyMissionTimer", "tomorrow"); }, false, 1800},
        OddStart{"a negative count", [](Store& s) { s.SetString("dailyMissionTimer", "-5"); }, false, 1800},
        OddStart{"an integer key", [](Store& s) { s.SetInt("dailyMissionTimer", 12); }, false, 1800},
        OddStart{"too many digits", [](Store& s) { s.SetString("dailyMissionTimer", "99999999999999999999999"); }, false, 1800},
        // The year 1 (a clock far in the future since): elapsed, available now.
        OddStart{"the first tick", [](Store& s) { s.SetString("dailyMissionTimer", "0"); }, true, 0},
        // A start two hours ahead is a clock set back: waited for; thousands of years ahead is not.
        OddStart{"two hours ahead", [](Store& s) { s.SetString("dailyMissionTimer", FormatTicks(kNoon + 120 * kMinute)); }, false, 9000},
        OddStart{"far ahead", [](Store& s) { s.SetString("dailyMissionTimer", FormatTicks(kMaxTicks)); }, false, 1800}),
    vantage::test::CaseName());

TEST_F(DailyTimer, AClockFarInTheFutureMakesTheMissionAvailable) {
    StoreStartMinutesAgo(5);
    LocalClock::Override(kMaxTicks - 1000);
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(Available(m));
    EXPECT_EQ(m.recoveryStartTime, kMaxTicks - 1000);
    // The clock is put right again: the saved start lies far ahead and is not waited for.
    LocalClock::Override(kNoon);
    Menu_Manager& again = Revisit();
    EXPECT_NEAR(again.secondsToNextLife, 1800.0, 0.02);
}

TEST_F(DailyTimer, APeriodOfZeroMeansNoWait) {
    Config::Set("daily.minutesToRecover", 0);
    Menu_Manager& m = OpenMenu();
    Config::ClearOverrides();
    EXPECT_TRUE(Available(m));
    EXPECT_DOUBLE_EQ(m.secondsToNextLife, 0.0);
}

TEST_F(DailyTimer, ThePeriodIsAConfigurationValue) {
    Config::Set("daily.minutesToRecover", 90);
    Menu_Manager& m = OpenMenu();
    Config::ClearOverrides();
    EXPECT_DOUBLE_EQ(m.MinutesToRecover, 90.0);
    EXPECT_NEAR(m.secondsToNextLife, 5400.0, 0.02);
}

}  // namespace
}  // namespace frontend_test
