// The daily mission: the layout the counter chooses, the start with the record's target, weapon
// and view, the countdown, the victory with its reward paid once, and the failures.
#include "tests/daily/daily_fixture.h"

#include <set>

#include "engine/core/Time.h"
#include "engine/kit/KitHooks.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/cinematics/TimeScaleController.h"
#include "tests/common/CaseName.h"

namespace daily_test {
namespace {

using Daily = DailyFixture;

// ---- the choice of layout -----------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    int counter;  // stored "dailyMissionCounter"
    int layout;   // expected activeDailyMission
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class Choice : public DailyFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, TheCounterChoosesTheLayoutAndEverythingStartsFromItsRecord) {
    // Stored before the mission is built, because the controller picks its layout as it wakes at
    // the end of the build.
    SetPrefs(CustomPrefs::dailyMissionCounter, GetParam().counter);
    MakeDaily(5);
    Frames(1);
    const int i = GetParam().layout;
    EXPECT_EQ(daily->activeDailyMission, i);
    // Every layout is built hidden, so exactly one may have been switched on.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(Shown(daily->Level_Holder[size_t(j)]), j == i) << "layout " << j;
    EXPECT_EQ(daily->target_Kills, i + 2);
    EXPECT_EQ(daily->gunForLevel, i + 1);
    // The whole rig is moved to the layout's spawn point, not the player object inside it.
    EXPECT_EQ(playerRoot->transform().Position(), Vec3(10.0f * float(i + 1), 5, -3));
    // Both numbers have two digits, so layout 2 reads "00/04". The fixed zero works because the
    // largest target here is 6.
    EXPECT_EQ(TextOf(daily->kills_Label), "00/0" + std::to_string(i + 2));
}

// The counter starts at 1 and layouts at 0, so 3 selects layout 2. Values below 1 fall back to
// layout 0.
INSTANTIATE_TEST_SUITE_P(
    Counter, Choice,
    ::testing::Values(ChoiceCase{"FirstMission", 1, 0}, ChoiceCase{"Third", 3, 2}, ChoiceCase{"Last", 5, 4},
                      ChoiceCase{"ZeroPlaysTheFirst", 0, 0}, ChoiceCase{"NegativePlaysTheFirst", -7, 0}),
    vantage::test::CaseName());

TEST_F(Daily, ACounterThatIsNoIntPlaysTheFirstMission) {
    // A string sits under a key that is read as an integer; the value is not usable and the first
    // layout is taken.
    store->SetString(CustomPrefs::dailyMissionCounter, "soon");
    MakeDaily(5);
    EXPECT_EQ(daily->activeDailyMission, 0);
}

TEST_F(Daily, PastTheLastRecordEveryLayoutCanComeUp) {
    std::set<int> seen;
    for (int run = 0; run < 60; ++run) {
        // Gives 6, 7 and 8 in turn, all past the five records. Three counter values yielding five
        // layouts means that the choice does not depend on the counter alone.
        SetPrefs(CustomPrefs::dailyMissionCounter, 6 + run % 3);
        MakeDaily(5);
        ASSERT_GE(daily->activeDailyMission, 0);
        ASSERT_LT(daily->activeDailyMission, 5);
        seen.insert(daily->activeDailyMission);
        // Removes the controller and its layouts before the next round builds new ones.
        world().Clear();
    }
    // With an even draw, the chance that 60 rounds miss some layout is below 1 in 100,000.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(Daily, TheKitStartsWithTheRecordsWeaponAndViewWhateverWeaponIsStored) {
    SetPrefs(CustomPrefs::dailyMissionCounter, 2);
    // Differs from the record's weapon, so a controller that used the stored choice would be
    // noticed.
    SetPrefs(CustomPrefs::selected_Weapon, 6);
    MakeDaily(5);
    ModeController* registered = ModeRegistry::Find(ModeKind::DailyMission);
    ASSERT_EQ(registered, static_cast<ModeController*>(daily));
    // Counter 2 selects layout 1, whose record holds weapon 1 + 1 = 2, a left limit of -40 + 1 =
    // -39 and a starting view of 1.
    EXPECT_EQ(registered->StartingWeapon(), 2);
    const std::optional<ViewSetup> view = registered->ModeViewSetup();
    // Asserted, not just expected, because the lines below dereference the optional.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->minHorizontal, -39);  // horizontal limits from the horizontal fields
    EXPECT_EQ(view->maxHorizontal, 40);
    EXPECT_EQ(view->minVertical, -30);
    EXPECT_EQ(view->maxVertical, 10);
    EXPECT_EQ(view->startHorizontal, 1);
    EXPECT_EQ(view->startVertical, -5);
}

TEST_F(Daily, TheControllerLeavesTheRegistryWithItsScene) {
    MakeDaily(5);
    world().Clear();
    // Both ways of reaching the controller must be emptied when it goes, or later code would
    // follow a pointer to a destroyed object.
    EXPECT_EQ(ModeRegistry::Find(ModeKind::DailyMission), nullptr);
    EXPECT_EQ(DailyMissionManager::instance, nullptr);
}

// ---- kills and countdown ------------------------------------------------------------------

TEST_F(Daily, EachEnemyDeathCountsAndTheLastMeetsTheTarget) {
    SetPrefs(CustomPrefs::dailyMissionCounter, 2);  // 3 kills
    MakeDaily(5);
    Frames(1);
    // Raising the event directly stands in for a kill; no enemy object is needed for the count.
    EventHandler::enemyDeath.Raise();
    EventHandler::enemyDeath.Raise();
    EXPECT_EQ(TextOf(daily->kills_Label), "02/03");
    EXPECT_FALSE(daily->KillTargetReached());
    EventHandler::enemyDeath.Raise();
    EXPECT_TRUE(daily->KillTargetReached());
}

TEST_F(Daily, TheCountdownShowsWholeSecondsAndTurnsRedAtTen) {
    MakeDaily(5, 12);
    Seconds(1);
    EXPECT_EQ(TextOf(daily->timer_Label), "00:11");
    Seconds(1);
    // Ten itself is already red, not just the values below it.
    EXPECT_EQ(TextOf(daily->timer_Label), "<color=red>00:10</color>");
    Seconds(0.5f);
    // 9.5 s are left and the fraction is dropped, so the label reads 9.
    EXPECT_EQ(TextOf(daily->timer_Label), "<color=red>00:09</color>");
    EXPECT_EQ(daily->sec, 9);
}

TEST_F(Daily, PauseStopsTheCountdownAndAsksForAnAd) {
    MakeDaily(5, 30);
    Frames(1);
    daily->OnClickPause();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Shown(daily->pause_Panel));
    EXPECT_FALSE(Shown(daily->gamePlayPanel));
    const float before = daily->time_Counter;
    Seconds(5);
    // Exact equality holds because a time scale of 0 takes nothing off the counter, however many
    // frames pass.
    EXPECT_EQ(daily->time_Counter, before);
    daily->OnClickResume();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Shown(daily->pause_Panel));
    EXPECT_TRUE(Shown(daily->gamePlayPanel));
}

// ---- victory --------------------------------------------------------------------------------

struct RewardCase {
    const char* name;
    int counter;
    int counterAfter;
    int coinsAfter;
    const char* event;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class Reward : public DailyFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, AWinPaysOnceWhileTheCounterDoesNotPassTheRecords) {
    const RewardCase& c = GetParam();
    SetPrefs(CustomPrefs::dailyMissionCounter, c.counter);
    SetPrefs(CustomPrefs::game_Coins, 100);
    MakeDaily(5);
    Frames(1);
    daily->ShowVictoryPanel();
    daily->ShowVictoryPanel();  // a second call in the same scene pays nothing more
    EXPECT_EQ(Prefs(CustomPrefs::dailyMissionCounter), c.counterAfter);
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), c.coinsAfter);
    const std::vector<std::string> events = AnalyticsEvents();
    // The reward is guarded against a repeated call but the event is not, so two calls leave two
    // events and one payment.
    ASSERT_EQ(events.size(), 2u) << "the event is logged on every call";
    EXPECT_EQ(events[0], c.event);
    EXPECT_TRUE(daily->isGameOver);
}

// A win adds 500 coins and moves the counter on by one. Counter 5 still pays and becomes 6; at 6
// neither value changes. A counter of 0 is treated as 1 and becomes 2. The event carries the
// number played, not the one stored afterwards.
INSTANTIATE_TEST_SUITE_P(
    Counter, Reward,
    ::testing::Values(RewardCase{"FirstWin", 1, 2, 600, "dailyMission_mode_lvlno_completed_1"},
                      RewardCase{"LastRecord", 5, 6, 600, "dailyMission_mode_lvlno_completed_5"},
                      RewardCase{"PastTheRecords", 6, 6, 100, "dailyMission_mode_lvlno_completed_6"},
                      RewardCase{"CounterBelowOnePaysAsTheFirst", 0, 2, 600, "dailyMission_mode_lvlno_completed_1"}),
    vantage::test::CaseName());

// A balance set from outside at the integer's limit stays there.
TEST_F(DailyFixture, AWinStopsAtTheLargestBalance) {
    SetPrefs(CustomPrefs::dailyMissionCounter, 1);
    // Ten below the largest int: adding the 500 coins directly would overflow, so the balance has
    // to stop at the limit.
    SetPrefs(CustomPrefs::game_Coins, 2147483647 - 10);
    MakeDaily(5);
    Frames(1);
    daily->ShowVictoryPanel();
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 2147483647);
}

TEST_F(Daily, VictoryShowsItsPanelThenTheCompletePanelAfterThreeQuartersOfASecond) {
    MakeDaily(5);
    Frames(1);
    daily->ShowVictoryPanel();
    EXPECT_FALSE(Shown(daily->gamePlayPanel));
    EXPECT_TRUE(Shown(daily->victory_Panel));
    EXPECT_EQ(Interstitials(), 1);
    // 47 frames of 1/64 s make about 0.734 s, just short of 0.75; the 48th reaches it exactly.
    Frames(47);
    EXPECT_FALSE(Shown(daily->complete_Panel));
    Frames(1);
    EXPECT_FALSE(Shown(daily->victory_Panel));
    EXPECT_TRUE(Shown(daily->complete_Panel));
    const float left = daily->time_Counter;
    Seconds(2);
    EXPECT_EQ(daily->time_Counter, left) << "the win ends the countdown";
}

TEST_F(Daily, WithoutItsCinematicTheLastKillStillWins) {
    MakeDaily(5);
    Frames(1);
    // With nothing to film, the victory is shown and paid within this call, with no frame stepped
    // in between.
    daily->StartActionCamera(nullptr, Vec3(0, 0, 10));  // no sequencer, no bullet template
    EXPECT_FALSE(daily->isActionCamera);
    EXPECT_TRUE(Shown(daily->victory_Panel));
    // No counter was stored, so the win pays as the first mission and leaves 2.
    EXPECT_EQ(Prefs(CustomPrefs::dailyMissionCounter), 2);
}

TEST_F(Daily, ASequencerWithoutAnyCameraStillFilmsTheShotToItsVictory) {
    // Registers the component types by name, which the "Bullet" entry in the template below needs.
    RegisterCinematicsTypes();
    std::filesystem::create_directories(dir / "assets" / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "assets" / "templates" / "ShotBullet.json")
        << R"({"root": {"name": "ShotBullet", "components": [{"type": "Bullet"}]}})";
    // Drops templates cached earlier, so that the file just written is the one loaded.
    Templates::ClearCache();
    MakeDaily(5);
    GameObject* bt = Object("BulletTime");
    bt->AddComponent<TimeScaleController>()->SetEnabled(false);
    BulletTimeController* sequencer = bt->AddComponent<BulletTimeController>();
    sequencer->distanceToChangeCamera = 1;
    sequencer->finishingCameraDuration = 0.5f;
    daily->actionCamera = sequencer;
    daily->actionCam_Bullet = TemplateRef{"ShotBullet"};
    Frames(1);
    daily->StartActionCamera(nullptr, Vec3(0, 0, 10));  // no flight set-up covers any shot
    EXPECT_TRUE(daily->isActionCamera) << "the shot is filmed by the camera in use";
    // Gives the shot at most 320 frames, 5 s, and stops on the first frame that shows the victory,
    // so a stuck sequence fails instead of hanging.
    for (int i = 0; i < 64 * 5 && !Shown(daily->victory_Panel); ++i) Frames(1);
    EXPECT_TRUE(Shown(daily->victory_Panel));
    EXPECT_FALSE(daily->isActionCamera);
    EXPECT_EQ(Prefs(CustomPrefs::dailyMissionCounter), 2);
    // Whatever the sequence did to the time scale, normal speed must be back once the victory is
    // shown.
    EXPECT_EQ(Time::TimeScale(), 1);
}

// ---- failures -------------------------------------------------------------------------------

TEST_F(Daily, TimeOutFailsAfterAQuarterSecondThenShowsTheFailPanel) {
    MakeDaily(5, 2);
    Seconds(2);
    EXPECT_FALSE(daily->isGameOver) << "the remainder reaches zero on this frame";
    Frames(1);
    EXPECT_TRUE(daily->isGameOver);
    EXPECT_EQ(TextOf(daily->firendly_Kill_Label), "mission Failed");
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"dailyMission_mode_lvlno_failed_1"});
    // 15 of the 16 frames that make a quarter second: the panel must still be hidden, and the next
    // frame shows it.
    Frames(15);
    EXPECT_FALSE(Shown(daily->friendly_Kill_Panel));
    Frames(1);
    EXPECT_TRUE(Shown(daily->friendly_Kill_Panel));
    EXPECT_FALSE(Shown(daily->gamePlayPanel));
    EXPECT_EQ(Interstitials(), 1);
    Seconds(1);
    EXPECT_FALSE(Shown(daily->friendly_Kill_Panel));
    EXPECT_TRUE(Shown(daily->fail_Panel));
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 0) << "nothing paid";
}

TEST_F(Daily, AFriendlyKillFailsWithoutAnEventAndTheTimeOutFailsAgain) {
    MakeDaily(5, 5);
    Frames(1);
    daily->InnocentKill();
    EXPECT_EQ(TextOf(daily->firendly_Kill_Label), "mission Failed");
    Seconds(1.5f);
    EXPECT_TRUE(Shown(daily->friendly_Kill_Panel));
    EXPECT_EQ(Interstitials(), 1);
    // About 2.5 of the 5 s have now passed, so the clock is still running when the fail panel
    // appears.
    Seconds(1);
    EXPECT_TRUE(Shown(daily->fail_Panel));
    // Only running out of time logs the failed event; a friendly kill does not.
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_FALSE(daily->isGameOver) << "the countdown goes on";
    // Brings the total to about 5.5 s, past the end of the countdown, which then fails the mission
    // a second time.
    Seconds(3);
    EXPECT_TRUE(daily->isGameOver);
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"dailyMission_mode_lvlno_failed_1"});
    // Covers the quarter second between a failure and its panel, with the ad that goes with it.
    Seconds(0.5f);
    EXPECT_EQ(Interstitials(), 2) << "the second failure runs its own routine";
}

// The killing shot may still fly when the clock runs out: once the last required kill is made
// nothing fails the mission, and once it has failed no victory follows.
TEST_F(Daily, TheClockRunningOutDuringTheKillingShotFailsNothing) {
    SetPrefs(CustomPrefs::dailyMissionCounter, 1);
    MakeDaily(5, 2);
    Frames(1);
    // Counter 1 selects the first layout, whose target is 2 kills; reaching it is what shields the
    // mission from the clock.
    for (int i = 0; i < daily->target_Kills; ++i) EventHandler::enemyDeath.Raise();
    Seconds(3);  // the countdown reaches zero while the bullet would be in flight
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_FALSE(Shown(daily->friendly_Kill_Panel));
    // Shows that the countdown did run out and was turned away, and had not merely stopped.
    EXPECT_TRUE(Log::Contains("the mission is won: the end of the countdown fails nothing"));
    daily->ShowVictoryPanel();
    EXPECT_TRUE(Shown(daily->victory_Panel));
    // The win arrives after the clock has ended and still pays, moving the counter from 1 to 2.
    EXPECT_EQ(Prefs(CustomPrefs::dailyMissionCounter), 2);
}

TEST_F(Daily, AFailedMissionIsNeverWonAfterwards) {
    MakeDaily(5, 5);
    Frames(1);
    daily->InnocentKill();
    // The refusal cannot rest on isGameOver alone, since a friendly kill leaves that flag false.
    daily->ShowVictoryPanel();
    EXPECT_FALSE(Shown(daily->victory_Panel));
    EXPECT_EQ(Prefs(CustomPrefs::dailyMissionCounter), 0) << "nothing paid";
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 0);
}

}  // namespace
}  // namespace daily_test
