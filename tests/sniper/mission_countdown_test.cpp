// The mission countdown: its labels, the red text from 10 seconds, "Time Over", and pause.
#include "tests/sniper/mission_fixture.h"

namespace mission_test {
namespace {

using Countdown = MissionFixture;

constexpr const char* kRed = "<color=red>";

TEST_F(Countdown, TwelveSecondsTickToTimeOver) {
    MakeMission(1, 2, 12);
    Frames(1);  // Start: the first tick is one second away
    struct Case {
        int second;
        std::string label;
    };
    // The first two rows stand on either side of the colour change: 11 seconds left is plain, 10
    // is red. The last two follow the clock down to zero.
    const Case cases[] = {
        {1, "00:11"},
        {2, "<color=red>00:10</color>"},
        {11, "<color=red>00:01</color>"},
        {12, "<color=red>00:00</color>"},
    };
    int now = 0;
    for (const Case& c : cases) {
        // Stops one frame short of the tick, checks that the new label is not there yet, then
        // steps the last frame. From second 2 to 11 this is 9 s less one frame, then one frame, so
        // a tick that is a single frame early or late fails.
        Seconds(float(c.second - now) - kFrame);
        EXPECT_NE(TextOf(mission->timer_Label), c.label) << "early, at second " << c.second;
        Frames(1);
        now = c.second;
        EXPECT_EQ(TextOf(mission->timer_Label), c.label) << "at second " << c.second;
    }
    // Reaching 00:00 is not yet the failure. The mission fails on the next tick, one second later.
    EXPECT_FALSE(mission->isGameOver);
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "");

    Seconds(1);  // second 13: the failure
    EXPECT_TRUE(mission->isGameOver);
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "Time Over");
    EXPECT_EQ(TextOf(mission->timer_Label), "<color=red>00:00</color>");
    EXPECT_EQ(mission->min, 0);
    EXPECT_EQ(mission->sec, 0);
}

TEST_F(Countdown, MinutesAndSecondsTakeTwoDigitsEach) {
    struct Case {
        float start;
        std::string first;
    };
    for (const Case& c : {Case{75, "01:14"}, Case{600.5f, "09:59"}, Case{11, "<color=red>00:10</color>"},
                          Case{12.5f, "00:11"}}) {
        MakeMission(1, 2, c.start);
        Frames(1);
        Seconds(1);
        EXPECT_EQ(TextOf(mission->timer_Label), c.first) << "from " << c.start;
        // Each case needs a world of its own. The fixture's pointers dangle from here until the
        // next MakeMission sets them again.
        world().Clear();
    }
}

TEST_F(Countdown, TimeOverFailsOnceAndShowsTheFailPanelsAfterTheirDelays) {
    MakeMission(1, 2, 1);
    Frames(1);
    Seconds(2);  // 00:00 at 1 s, the failure at 2 s
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "Time Over");
    EXPECT_EQ(Interstitials(), 0);
    // Now 3.5 s after the first frame, 1.5 s after the failure: the reason panel and the
    // advertisement have appeared together.
    Seconds(1.5f);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(Shown(mission->friendly_Kill_Panel));
    EXPECT_FALSE(Shown(mission->gameplay_Hud));
    // At 4.5 s the reason panel has given way to the fail panel.
    Seconds(1);
    EXPECT_FALSE(Shown(mission->friendly_Kill_Panel));
    EXPECT_TRUE(Shown(mission->fail_Panel));
    EXPECT_EQ(LogCount("Failed TO Kill"), 1);
    // A clock still running would tick ten more times and fail the mission again, asking for
    // another advertisement.
    Seconds(10);
    EXPECT_EQ(Interstitials(), 1) << "the countdown ended with the failure";
}

TEST_F(Countdown, AVictoryStopsTheClock) {
    MakeMission(1, 2, 30);
    Frames(1);
    Seconds(3);
    mission->ShowVictoryPanel();
    const std::string shown = TextOf(mission->timer_Label);
    // About 27 s were left, so 40 s is long enough for a running clock to reach "Time Over".
    Seconds(40);
    EXPECT_EQ(TextOf(mission->timer_Label), shown);
    EXPECT_FALSE(mission->isGameOver);
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "");
}

TEST_F(Countdown, PauseHoldsTheRemainingTime) {
    MakeMission(1, 2, 60);
    Frames(1);
    Seconds(5.5f);
    // Five whole ticks have passed and the sixth is half waited for.
    EXPECT_EQ(mission->time_Counter, 55);
    mission->OnClickPause();
    EXPECT_TRUE(mission->isGamePaused);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Shown(mission->pause_Panel));
    EXPECT_FALSE(Shown(mission->gameplay_Hud));
    EXPECT_EQ(Interstitials(), 1);

    // Frames go on being stepped, but with a time scale of 0 they do not bring the next tick
    // closer.
    Seconds(30);
    EXPECT_EQ(mission->time_Counter, 55);
    EXPECT_EQ(TextOf(mission->timer_Label), "00:55");

    mission->OnClickResume();
    EXPECT_FALSE(mission->isGamePaused);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Shown(mission->pause_Panel));
    EXPECT_TRUE(Shown(mission->gameplay_Hud));
    // Half a second of the tick's wait was left when the game paused.
    Seconds(0.5f);
    // Had resuming restarted the one-second wait, this would still read 55.
    EXPECT_EQ(mission->time_Counter, 54);
    // After the shortened wait the ticks are a full second apart again: 53, 52, 51.
    for (int i = 1; i <= 3; ++i) {
        Seconds(1);
        EXPECT_EQ(mission->time_Counter, 54 - i);
    }
}

}  // namespace
}  // namespace mission_test
