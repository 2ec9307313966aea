// Launching the modes: what is stored, the loading screen, its bar's timing and the scene that
// follows; and a mode this build does not have.
#include <set>

#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

// The four texts the loading screen may show. The tests compare with them exactly, so the odd
// spacing and spelling belong to the expected value.
const std::vector<std::string> kTips = {"tips : dont miss your shot", "headshot will get you more reward",
                                        "complete mission before time runs out", "dont let your targets escape"};

class Launch : public MenuFixture {
protected:
    // Declared before m so that the mode assets are in place when the menu opens; members
    // initialize in declaration order.
    AssetsWithModes assets{kAllModes};
    // The comma expression stores the progress first and only then opens the menu, which therefore
    // starts at level 7 in chapter 2.
    Menu_Manager& m = (Progress(7, 7, 2), OpenMenu());

    /// Seconds of frames until the scene changes to `scene` (at most `limit`), or -1.
    float SecondsUntil(const std::string& scene, float limit) {
        // Time is counted in simulated frames, not by the clock. The scene is checked before each
        // frame, so one that is already current gives 0.
        float t = 0;
        while (t < limit) {
            if (scenes.CurrentScene() == scene) return t;
            Frames(1);
            t += kFrame;
        }
        // The frame run last has not been checked by the loop yet. The -1 of a timeout fails both
        // the GE and the GT checks of the callers.
        return scenes.CurrentScene() == scene ? t : -1;
    }
};

TEST_F(Launch, StartingALevelStoresItsGlobalNumberAndLoadsTheMission) {
    m.OnClickPlay();
    m.OnClickSniper_Mode();
    m.OnClickStart_Level();
    // With five levels to a chapter, chapter 2's second level is 5 + 2 = 7. The launch also turns
    // level_Counter from the place in the chapter, 2, into this global number.
    EXPECT_EQ(Int("active_Level"), 7);
    EXPECT_EQ(m.level_Counter, 7);
    EXPECT_TRUE(Shown(m.loading_Panel));
    EXPECT_FALSE(Shown(m.level_Selection_Panel));
    EXPECT_NE(std::find(kTips.begin(), kTips.end(), m.tipsLabel->text), kTips.end()) << m.tipsLabel->text;
    // One frame's time per run of at least 0.1 s: about six seconds at 60 frames a second.
    const float t = SecondsUntil("Sniper_Mode", 10);
    // Filling the bar from 0 to 1 in steps of 1/60 takes 60 waits: 6 s at 0.1 s each, or 7 s when
    // each wait runs on to a seventh frame.
    EXPECT_GE(t, 6.0f);
    EXPECT_LE(t, 7.5f);
}

TEST_F(Launch, ABarTheSceneLeftFullLoadsAfterTheFirstWait) {
    // The launch does not empty the bar, so a full one ends the loading at the first check, after
    // a single 0.1 s wait.
    m.loading_Bar_panel->fillAmount = 1.0f;
    m.OnClickPlay();
    m.OnClickSniper_Mode();
    m.OnClickStart_Level();
    const float t = SecondsUntil("Sniper_Mode", 1);
    EXPECT_GE(t, 0.1f);
    EXPECT_LE(t, 0.15f);
}

TEST_F(Launch, TheZombieModeStoresNothingAndLoadsItsScene) {
    // Lowers the stored 7 to 5, the smallest level at which the zombie mode is open.
    prefs.SetInt("unlock_Level", 5);
    m.OnClickPlay();
    m.OnClickZombieMode();
    EXPECT_TRUE(Shown(m.loading_Panel));
    EXPECT_FALSE(Shown(m.mode_Selection_Panel));
    EXPECT_EQ(Int("active_Level"), 0);
    // Above 0 rules out both the timeout's -1 and a scene that was current from the start.
    EXPECT_GT(SecondsUntil("ZombieMode", 10), 0);
}

TEST_F(Launch, TheShootingRangeDrawsEveryLayout) {
    std::set<int> seen;
    // No frame runs between the clicks, so the menu stays loaded throughout. With five equally
    // likely layouts, 200 draws miss one about twice in 10^19 runs.
    for (int i = 0; i < 200; ++i) {
        m.OnClickShootingRange();
        // The default of -1 makes a key that was never written fail the range check instead of
        // passing as layout 0.
        const int layout = Int("activeLevel_ShootingRange", -1);
        ASSERT_GE(layout, 0);
        ASSERT_LE(layout, 4);
        seen.insert(layout);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_GT(SecondsUntil("ShootingRange", 10), 0);
}

TEST_F(Launch, TipsComeFromTheFourTexts) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        m.LoadingTips();
        seen.insert(m.tipsLabel->text);
    }
    // Comparing whole sets fails on a text outside the four as well as on one that was never
    // drawn.
    EXPECT_EQ(seen, std::set<std::string>(kTips.begin(), kTips.end()));
}

class MissingModes : public MenuFixture {
protected:
    AssetsWithModes assets{{}, kAllModes};
    Menu_Manager& m = (Progress(7, 7, 2), OpenMenu());
    std::string Message() { return m.modeUnavailable_Label->text; }
};

TEST_F(MissingModes, AModeWithoutAScenShowsAMessageAndTheMenuGoesOn) {
    prefs.SetInt("unlock_Level", 5);
    m.OnClickPlay();
    m.OnClickZombieMode();
    Frames(30);
    EXPECT_TRUE(Shown(m.modeUnavailable_Panel));
    EXPECT_EQ(Message(), "Zombie mode is not available in this version yet.");
    EXPECT_FALSE(Shown(m.loading_Panel));
    EXPECT_EQ(scenes.CurrentScene(), "MainMenu");
    m.OnClickClose_ModeUnavailable();
    EXPECT_FALSE(Shown(m.modeUnavailable_Panel));
    EXPECT_TRUE(Shown(m.mode_Selection_Panel));
    m.OnClickSniper_Mode();  // still usable
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
}

TEST_F(MissingModes, ALevelLaunchStoresNothingAndReturnsToTheSameLevel) {
    m.OnClickPlay();
    m.OnClickSniper_Mode();
    m.OnClickStart_Level();
    EXPECT_TRUE(Shown(m.modeUnavailable_Panel));
    // The refusal comes before anything is stored. level_Counter also keeps its place in the
    // chapter, 2, where a successful launch would have made it 7.
    EXPECT_EQ(Int("active_Level"), 0);
    EXPECT_EQ(m.level_Counter, 2);
    m.OnClickClose_ModeUnavailable();
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
    // Browsing goes on from the kept counter: 2 + 1 gives "Level 03".
    m.OnClickNextLevel_Selection();
    EXPECT_EQ(m.level_Title_Label->text, "Level 03");
}

TEST_F(MissingModes, TheRangeAndTheDailyMissionSayTheSame) {
    m.OnClickPlay();
    m.OnClickSniper_Mode();
    m.OnClickShootingRange();
    EXPECT_EQ(Message(), "The shooting range is not available in this version yet.");
    m.OnClickClose_ModeUnavailable();
    // Read after the shooting range's message is closed, so the comparison below covers the daily
    // mission's click alone.
    const int64_t start = m.recoveryStartTime;
    m.OnClickDailyMission();
    EXPECT_EQ(Message(), "The daily mission is not available in this version yet.");
    EXPECT_EQ(m.recoveryStartTime, start);  // no waiting period started for it
    m.OnClickClose_ModeUnavailable();
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
}

}  // namespace
}  // namespace frontend_test
