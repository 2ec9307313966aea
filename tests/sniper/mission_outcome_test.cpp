// The mission's set-up, kills, tutorial, victory (reward and unlock) and failures.
#include "tests/sniper/mission_fixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/PlayerOptions.h"
#include "game/shared/options/OptionItems.h"

namespace mission_test {
namespace {

using Mission = MissionFixture;

// ---- set-up -------------------------------------------------------------------------------

TEST_F(Mission, StartPlaysTheStoredLevel) {
    // The level is chosen when the mission starts, so the preference must be stored before the
    // first frame.
    SetPrefs(CustomPrefs::active_Level, 3);
    MakeMission(4);
    // Only the third record gets 7 enemies, so the target and the label show which record was
    // read.
    mission->level_Data[2].enemyCount = 7;
    Frames(1);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Shown(mission->Level_Holder[size_t(j)]), j == 2) << "root " << j;
    EXPECT_EQ(mission->target_Kills, 7);
    EXPECT_EQ(playerRoot->transform().Position(), Vec3(30, 5, -3));
    EXPECT_EQ(TextOf(mission->kills_Label), "00/07");
}

TEST_F(Mission, AStoredLevelOutsideTheSceneLevelsPlaysLevelOneWithAWarning) {
    // Only 1 to 4 are valid with four levels: the list takes zero, a negative number, the first
    // one too high and one far above.
    for (int stored : {0, -2, 5, 21}) {
        SetPrefs(CustomPrefs::active_Level, stored);
        Log::Clear();
        MakeMission(4);
        Frames(1);
        EXPECT_TRUE(Shown(mission->Level_Holder[0])) << stored;
        EXPECT_FALSE(Shown(mission->Level_Holder[1])) << stored;
        EXPECT_EQ(playerRoot->transform().Position(), Vec3(10, 5, -3)) << stored;
        mission->LevelIndexToPlay();  // as the look controller's hook asks again
        int warnings = 0;
        // Each matching line adds 1. The level is worked out at the start and once more just
        // above, yet the warning may appear only once.
        for (const LogLine& l : Log::Lines()) warnings += l.text.find("playing level 1") != std::string::npos;
        EXPECT_EQ(warnings, 1) << stored;
        world().Clear();
    }
}

TEST_F(Mission, AMissionWithoutLevelsStartsWithoutFailing) {
    // With no level record to read, the target stays 0 and the label shows it.
    MakeMission(0);
    Frames(2);
    EXPECT_EQ(TextOf(mission->kills_Label), "00/00");
}

TEST_F(Mission, KillsShowWithTwoDigits) {
    MakeMission(1, 10);
    Frames(1);
    for (int i = 0; i < 3; ++i) EventHandler::enemyDeath.Raise();
    EXPECT_EQ(TextOf(mission->kills_Label), "03/10");
    // 3 + 9 = 12 kills against a target of 10: the count is not held at the target, and two digits
    // are a minimum width for small numbers.
    for (int i = 0; i < 9; ++i) EventHandler::enemyDeath.Raise();
    EXPECT_EQ(TextOf(mission->kills_Label), "12/10");
}

/// A started mission with a click and a music source, the stored sound 0.6 and music 0.75.
void StartWithSounds(MissionFixture& f) {
    f.store->SetFloat(CustomPrefs::gameSound, 0.6f);
    f.store->SetFloat(CustomPrefs::gameMusic, 0.75f);
    f.MakeMission();
    // The sources are assigned before the first frame, because the mission sets their volumes when
    // it starts.
    f.mission->button_Click_Sound = f.world().CreateObject("Click")->AddComponent<AudioSource>();
    f.mission->gameMusic = f.world().CreateObject("Music")->AddComponent<AudioSource>();
    f.Frames(1);
}

TEST_F(Mission, SoundFollowsTheStoredVolumesWithQuietMusic) {
    StartWithSounds(*this);
    EXPECT_FLOAT_EQ(mission->button_Click_Sound->volume, 0.6f);
    // The music is held at a quarter, so the stored 0.75 plays at 0.25; the click sound keeps its
    // full 0.6.
    EXPECT_FLOAT_EQ(mission->gameMusic->volume, 0.25f);
}

TEST_F(Mission, TheOptionsScreensVolumesReachTheMissionsSourcesAtOnce) {
    // The options are shared by the whole program, so they are reset here and again at the end, to
    // neither inherit nor leave changed volumes.
    OptionsStore::Reset();
    StartWithSounds(*this);
    EXPECT_FLOAT_EQ(OptionsStore::Current().musicVolume, 0.75f) << "the options show the stored volume";
    // The pause panel's options screen: its music and effects rows.
    options_screen::SetSliderOption(*options_screen::FindOptionItem("musicVolume"), 0.1f);
    EXPECT_FLOAT_EQ(store->GetFloat(CustomPrefs::gameMusic), 0.1f);
    // No frame has run since the slider moved, so the change is passed on directly. 0.1 is below
    // the quarter and is used as it is.
    EXPECT_FLOAT_EQ(mission->gameMusic->volume, 0.1f);
    options_screen::SetSliderOption(*options_screen::FindOptionItem("musicVolume"), 0.9f);
    EXPECT_FLOAT_EQ(mission->gameMusic->volume, 0.25f) << "never louder than a quarter in a mission";
    options_screen::SetSliderOption(*options_screen::FindOptionItem("effectsVolume"), 0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat(CustomPrefs::gameSound), 0.2f);
    EXPECT_FLOAT_EQ(mission->button_Click_Sound->volume, 0.2f);
    OptionsStore::Reset();
}

// ---- tutorial -----------------------------------------------------------------------------

TEST_F(Mission, TheTutorialLeadsFromZoomToFire) {
    MakeMission();
    Frames(1);
    EXPECT_TRUE(Shown(mission->tutorialPanel));
    EXPECT_TRUE(Shown(mission->zoomButton));
    EXPECT_FALSE(Shown(mission->fireButton[0]));
    EXPECT_TRUE(Shown(mission->zoomGlow[1]));

    mission->OnClickTutorialZoom();
    EXPECT_FALSE(Shown(mission->zoomGlow[0]));
    EXPECT_FALSE(Shown(mission->zoomButton)) << "the first prompt gives way to the second";
    EXPECT_TRUE(Shown(mission->fireButton[0]));
    // The prompt shows the first of the fire objects only, while both glows are lit.
    EXPECT_FALSE(Shown(mission->fireButton[1]));
    EXPECT_TRUE(Shown(mission->fireGlow[0]) && Shown(mission->fireGlow[1]));

    mission->OnClickTutorialFire();
    EXPECT_FALSE(Shown(mission->fireButton[0]));
}

TEST_F(Mission, ADoneTutorialStaysHidden) {
    SetPrefs(CustomPrefs::isTutorial, 1);
    MakeMission();
    // Lit by hand, so that finding it dark after the first frame shows that the start switched it
    // off.
    mission->zoomGlow[0]->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Shown(mission->tutorialPanel));
    EXPECT_FALSE(Shown(mission->zoomGlow[0]));
    // A zoom click after the tutorial is done must not light the fire prompt either.
    mission->OnClickTutorialZoom();
    EXPECT_FALSE(Shown(mission->fireGlow[0]));
}

// ---- victory ------------------------------------------------------------------------------

struct ProgressCase {
    const char* name;
    // The stored progress before the victory, and the headshots made in the mission.
    int active, unlockLevel, chapters, progress, toPlay, headshots;
    // The same stored values as they must be after the victory.
    int wantUnlockLevel, wantChapters, wantProgress, wantToPlay;
    bool wantAllLevelsPanel;
};

TEST_F(Mission, VictoryPaysAndUnlocksByTheRules) {
    // Winning the newest level moves the unlocked level, the progress and the level to play on by
    // one. Levels 5 and 15 also open a chapter: 1 to 2 and 3 to 4. A replay of level 3 with 7
    // unlocked changes nothing. Level 20 has no successor, so its values stay as they are,
    // progress at 19 included, and the all-levels panel is shown instead.
    const ProgressCase cases[] = {
        {"first level", 1, 1, 1, 0, 1, 0, 2, 1, 1, 2, false},
        {"level 5 first win", 5, 5, 1, 4, 5, 2, 6, 2, 5, 6, false},
        {"level 15 first win", 15, 15, 3, 14, 15, 0, 16, 4, 15, 16, false},
        {"replay of level 3", 3, 7, 2, 6, 7, 1, 7, 2, 6, 7, false},
        {"level 19", 19, 19, 4, 18, 19, 0, 20, 4, 19, 20, false},
        {"level 20", 20, 20, 4, 19, 20, 3, 20, 4, 19, 20, true},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        adRequests.Clear();
        SetPrefs(CustomPrefs::active_Level, c.active);
        SetPrefs(CustomPrefs::unlock_Level, c.unlockLevel);
        SetPrefs(CustomPrefs::unlock_Chapters, c.chapters);
        SetPrefs(CustomPrefs::level_Progress, c.progress);
        SetPrefs(CustomPrefs::level_To_Play, c.toPlay);
        SetPrefs(CustomPrefs::game_Coins, 1000);
        // Set back on each pass, since the victory is expected to mark the tutorial as done.
        SetPrefs(CustomPrefs::isTutorial, 0);
        MakeMission(20);
        Frames(1);
        // Set after the first frame, so that nothing done at the start can overwrite it.
        mission->headShotCounter = c.headshots;

        mission->ShowVictoryPanel();
        // Level 5 with 2 headshots pays 500 + 200 = 700, which takes the balance from 1000 to
        // 1700.
        const int reward = 500 + 100 * c.headshots;
        EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 1000 + reward);
        EXPECT_EQ(TextOf(mission->reward_Label), std::to_string(reward));
        EXPECT_EQ(Prefs(CustomPrefs::isTutorial), 1);
        EXPECT_EQ(Prefs(CustomPrefs::unlock_Level), c.wantUnlockLevel);
        EXPECT_EQ(Prefs(CustomPrefs::unlock_Chapters), c.wantChapters);
        EXPECT_EQ(Prefs(CustomPrefs::level_Progress), c.wantProgress);
        EXPECT_EQ(Prefs(CustomPrefs::level_To_Play), c.wantToPlay);
        EXPECT_EQ(Interstitials(), 1);
        // Only the last event is compared, since those of the earlier rows are not cleared between
        // passes.
        EXPECT_EQ(AnalyticsEvents().back(), "sniper_mode_lvlno_completed" + std::to_string(c.active));

        // The first panel, then after 0.75 s the banner and the complete (or all-levels) panel.
        EXPECT_TRUE(Shown(mission->victory_Panel));
        EXPECT_FALSE(Shown(mission->gameplay_Hud));
        // Stops one frame before the change of panels, which pins the delay to the frame.
        Seconds(0.75f - kFrame);
        EXPECT_EQ(Count("ShowSmallBanner center"), 0);
        Frames(1);
        EXPECT_EQ(Count("ShowSmallBanner center"), 1);
        EXPECT_FALSE(Shown(mission->victory_Panel));
        EXPECT_EQ(Shown(mission->allLevel_complete_Panel), c.wantAllLevelsPanel);
        // Exactly one of the two closing panels is shown.
        EXPECT_EQ(Shown(mission->complete_Panel), !c.wantAllLevelsPanel);
        world().Clear();
    }
}

// A balance set from outside (a --pref, an edited store) at the integer's limit stays there.
TEST_F(Mission, VictoryRewardStopsAtTheLargestBalance) {
    SetPrefs(CustomPrefs::active_Level, 3);
    SetPrefs(CustomPrefs::unlock_Level, 3);
    // The balance is 100 short of the largest int and the reward is 700, so a plain sum would
    // overflow by 600.
    SetPrefs(CustomPrefs::game_Coins, 2147483647 - 100);
    MakeMission(20);
    Frames(1);
    mission->headShotCounter = 2;
    mission->ShowVictoryPanel();
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 2147483647);
}

TEST(RewardBreakdown, ShowsHowTheRewardWasMadeUp) {
    // Three wordings: no sum at all without headshots, the singular for one, the plural from two
    // on.
    EXPECT_EQ(GameManager::RewardBreakdown(0), "500 for the mission, no headshots");
    EXPECT_EQ(GameManager::RewardBreakdown(1), "500 + 1 headshot \u00D7 100 = 600");
    EXPECT_EQ(GameManager::RewardBreakdown(2), "500 + 2 headshots \u00D7 100 = 700");
}

TEST_F(Mission, ASecondVictoryShowsThePanelsButPaysNothing) {
    SetPrefs(CustomPrefs::active_Level, 2);
    SetPrefs(CustomPrefs::unlock_Level, 2);
    MakeMission(20);
    Frames(1);
    mission->ShowVictoryPanel();
    // Long enough for the first victory panel to give way, so seeing it again below is the work of
    // the second call.
    Seconds(1);
    // Read after the first victory, so it already holds that reward.
    const int coins = Prefs(CustomPrefs::game_Coins);
    mission->ShowVictoryPanel();
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), coins);
    // One step up from 2; paying out a second time would have made it 4.
    EXPECT_EQ(Prefs(CustomPrefs::unlock_Level), 3);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(AnalyticsEvents().size(), 1u);
    EXPECT_TRUE(Shown(mission->victory_Panel));
    Seconds(1);
    EXPECT_TRUE(Shown(mission->complete_Panel));
}

// ---- failures -----------------------------------------------------------------------------

TEST_F(Mission, EveryFailureRunsItsOwnRoutine) {
    // One level, two kills needed, three seconds on the clock.
    MakeMission(1, 2, 3);
    Frames(1);
    mission->InnocentKill("You Killed The Innocent");
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "You Killed The Innocent");
    // A kill of an innocent waits 1.5 s for its interstitial and panel, then one more second for
    // the fail panel, 2.5 s in all.
    Seconds(1.5f);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(Shown(mission->friendly_Kill_Panel));
    Seconds(1);
    EXPECT_TRUE(Shown(mission->fail_Panel));
    // The clock still runs: 00:00 at 3 s, "Time Over" at 4 s, its interstitial 1.5 s later.
    Seconds(1.5f);
    EXPECT_EQ(TextOf(mission->firendly_Kill_Label), "Time Over");
    Seconds(1.5f);
    EXPECT_EQ(Interstitials(), 2);
    Seconds(1);
    // One line for each routine that ran to its end: the innocent's and the clock's.
    EXPECT_EQ(LogCount("Failed TO Kill"), 2);
    EXPECT_TRUE(AnalyticsEvents().empty()) << "only a death is logged";
}

TEST_F(Mission, DeathShowsTheDiedPanelAndLogsTheLevel) {
    SetPrefs(CustomPrefs::active_Level, 7);
    MakeMission(8);
    Frames(1);
    mission->OnlevelFail();
    // The event is logged at once, before any of the waiting that follows.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"sniper_mode_lvlno_failed_7"});
    // The interstitial is due a quarter of a second after the death, so one frame earlier there
    // must be none.
    Seconds(0.25f - kFrame);
    EXPECT_EQ(Interstitials(), 0);
    Frames(1);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_TRUE(Shown(mission->died_Panel));
    EXPECT_FALSE(Shown(mission->gameplay_Hud));
    // The died panel stays for one second and then gives way to the fail panel.
    Seconds(1);
    EXPECT_FALSE(Shown(mission->died_Panel));
    EXPECT_TRUE(Shown(mission->fail_Panel));
}

// ---- the player's pause keys ---------------------------------------------------------------

// Escape, the pad's Start and focus loss reach the mission as PauseFromPlayer: a pause as the pause
// button makes, but only while that button is on screen (its HUD shown); ResumeFromPlayer goes on
// only from the pause panel.
TEST_F(Mission, ThePlayersPauseIsThePauseButtonsWhileItIsOnScreen) {
    MakeMission();
    Frames(1);
    EXPECT_FALSE(mission->ResumeFromPlayer()) << "nothing to resume in play";
    ASSERT_TRUE(mission->PauseFromPlayer());
    EXPECT_TRUE(mission->isGamePaused);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Interstitials(), 1) << "the pause button's interstitial too";
    EXPECT_TRUE(Shown(mission->pause_Panel));
    EXPECT_FALSE(mission->PauseFromPlayer()) << "a second press does not pause again";
    ASSERT_TRUE(mission->ResumeFromPlayer());
    EXPECT_FALSE(mission->isGamePaused);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(Shown(mission->gameplay_Hud));

    mission->gameplay_Hud->SetActive(false);  // the killing shot's film, or a victory or failure panel
    EXPECT_FALSE(mission->PauseFromPlayer());
    EXPECT_FALSE(mission->isGamePaused);
    // Still the one from the first pause: neither refused press asked for another.
    EXPECT_EQ(Interstitials(), 1);
}

// ---- the race between a victory and a failure ------------------------------------------

// Once the last required kill is made, the failures that can still come in (an enemy that runs
// off during the slow-motion bullet, the clock, a counter-sniper's shot, the player's death) fail
// nothing, and the victory that follows is the only outcome.
struct LateFailure {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*fail)(GameManager&);
};

TEST_F(Mission, AfterTheLastKillNoFailureRuns) {
    const LateFailure cases[] = {
        {"an escape", [](GameManager& m) { m.InnocentKill("Mission Failed"); }},
        {"an innocent", [](GameManager& m) { m.InnocentKill("You Killed The Innocent"); }},
        {"the player's death", [](GameManager& m) { m.OnlevelFail(); }},
    };
    for (const LateFailure& c : cases) {
        SCOPED_TRACE(c.name);
        adRequests.Clear();
        Log::Clear();
        SetPrefs(CustomPrefs::active_Level, 1);
        // Put back on each pass, because the victory below raises it to 2; left at 2, the check at
        // the end would prove nothing.
        SetPrefs(CustomPrefs::unlock_Level, 1);
        MakeMission(2, 2);
        Frames(1);
        mission->EnemyDied();
        // One of two kills is not yet the win. The second one is, and from that moment on failures
        // are ignored.
        EXPECT_FALSE(mission->IsWinningKill());
        mission->EnemyDied();
        EXPECT_TRUE(mission->IsWinningKill());
        c.fail(*mission);  // while the cinematic bullet flies
        // Longer than the slowest of these failure routines, which needs 2.5 s, so one that had
        // started would have shown itself.
        Seconds(3);
        EXPECT_EQ(Interstitials(), 0);
        EXPECT_FALSE(Shown(mission->friendly_Kill_Panel));
        EXPECT_FALSE(Shown(mission->died_Panel));
        EXPECT_TRUE(Shown(mission->gameplay_Hud));
        mission->ShowVictoryPanel();
        Seconds(1);
        EXPECT_TRUE(Shown(mission->complete_Panel));
        EXPECT_FALSE(Shown(mission->fail_Panel));
        EXPECT_EQ(Prefs(CustomPrefs::unlock_Level), 2);
        EXPECT_EQ(LogCount("Failed TO Kill"), 0);
        // The victory logs its own event, so the list is not empty; it only must not hold a
        // failure.
        for (const std::string& e : AnalyticsEvents()) EXPECT_EQ(e.find("failed"), std::string::npos) << e;
        world().Clear();
        // The events are kept in a file, which clearing the world does not touch, so each pass
        // removes it to start without the earlier ones.
        std::filesystem::remove(Analytics::FilePath());
    }
}

TEST_F(Mission, TheClockRunningOutDuringTheKillingShotFailsNothing) {
    // One kill wins this mission, and the clock has two seconds.
    MakeMission(1, 1, 2);
    Frames(1);
    mission->EnemyDied();
    // A failure at 3 s would ask for its interstitial at 4.5 s, which still falls within this
    // wait.
    Seconds(5);  // 00:00 at 2 s; the tick that would fail comes at 3 s
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_FALSE(Shown(mission->friendly_Kill_Panel));
}

TEST_F(Mission, AfterAFailureTheLastKillWinsNothing) {
    SetPrefs(CustomPrefs::active_Level, 1);
    SetPrefs(CustomPrefs::unlock_Level, 1);
    // Read before the mission, so that any reward would show as a difference.
    const int coins = Prefs(CustomPrefs::game_Coins);
    MakeMission(2, 2);
    Frames(1);
    mission->EnemyDied();
    // The failure falls between the two kills. Whichever comes first, the last kill or the
    // failure, settles the mission, and here it is the failure.
    mission->InnocentKill("Mission Failed");
    mission->EnemyDied();
    EXPECT_FALSE(mission->IsWinningKill()) << "the last enemy falls without a cinematic";
    mission->ShowVictoryPanel();
    // The failure's fail panel is up after 2.5 s, and a victory panel would also have had its 0.75
    // s by then.
    Seconds(3);
    EXPECT_FALSE(Shown(mission->victory_Panel));
    EXPECT_FALSE(Shown(mission->complete_Panel));
    EXPECT_TRUE(Shown(mission->fail_Panel));
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), coins);
    EXPECT_EQ(Prefs(CustomPrefs::unlock_Level), 1);
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(Mission, ASecondFailureShowsNothingBehindTheFailPanel) {
    MakeMission(1, 3);
    Frames(1);
    mission->InnocentKill("You Killed The Innocent");
    // Exactly the length of the first routine, 1.5 s and then 1 s, so its fail panel has just come
    // up.
    Seconds(2.5f);
    ASSERT_TRUE(Shown(mission->fail_Panel));
    mission->OnlevelFail();
    // Past the quarter of a second after which a death would normally show its panel.
    Seconds(0.5f);
    EXPECT_EQ(Interstitials(), 2) << "the second failure still runs its own routine";
    EXPECT_FALSE(Shown(mission->died_Panel));
    EXPECT_FALSE(Shown(mission->friendly_Kill_Panel));
    EXPECT_TRUE(Shown(mission->fail_Panel));
    // The second routine ends 1.25 s after the death, so it has logged its line by now, and the
    // fail panel must have stayed throughout.
    Seconds(1);
    EXPECT_EQ(LogCount("Failed TO Kill"), 2);
    EXPECT_TRUE(Shown(mission->fail_Panel));
}

// ---- the controller's life ----------------------------------------------------------------

TEST_F(Mission, OnlyTheFirstControllerRegistersAndLeavingDropsIt) {
    MakeMission();
    GameManager* second = world().CreateObject("Second")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance, mission);
    EXPECT_EQ(ActionCameraHosts::In(ActionCameraSlot::Mission), mission);
    // The flag marks a controller that found another one already registered.
    EXPECT_TRUE(second->isOnce);
    // The second controller does not take over the global places but still subscribes to enemy
    // deaths.
    EXPECT_EQ(EventHandler::enemyDeath.Count(), 2u);

    world().Clear();
    EXPECT_EQ(GameManager::instance, nullptr);
    EXPECT_EQ(ActionCameraHosts::In(ActionCameraSlot::Mission), nullptr);
    // Both must have unsubscribed; a handler left in the static event would be called on a
    // destroyed controller in the next mission.
    EXPECT_EQ(EventHandler::enemyDeath.Count(), 0u);

    MakeMission();
    EXPECT_EQ(GameManager::instance, mission) << "the next mission registers its own";
}

}  // namespace
}  // namespace mission_test
