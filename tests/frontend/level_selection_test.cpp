// Which chapter and level the level selection shows, its locks and progress bars, and the
// zombie mode's lock.
#include "tests/frontend/MenuFixture.h"
#include "tests/common/CaseName.h"

namespace frontend_test {
namespace {

class LevelSelection : public MenuFixture {
protected:
    /// Opens the menu with this progress and enters the level selection as a player does.
    Menu_Manager& Enter(int unlockLevel, int levelToPlay, int chapters) {
        // The progress has to be stored before the menu opens, and the two clicks then take the
        // player's path through the mode selection.
        Progress(unlockLevel, levelToPlay, chapters);
        Menu_Manager& m = OpenMenu();
        m.OnClickPlay();
        m.OnClickSniper_Mode();
        return m;
    }
    // Chapters are numbered from 1 as on screen, while the vector starts at 0: chapter 2 is entry
    // 1.
    static float Bar(const Menu_Manager& m, int chapter) { return m.chapter[size_t(chapter - 1)].progress_Slider->fillAmount; }
    // Start button, description and lock panel must all agree. This is not the opposite of
    // Unlocked: a half-switched screen makes both false, so tests should expect one of them to be
    // true rather than the other to be false.
    bool Locked(const Menu_Manager& m) {
        return !m.level_StartButton->interactable && !m.level_Description->gameObject().ActiveSelf() && Shown(m.level_Lock_Panel);
    }
    bool Unlocked(const Menu_Manager& m) {
        return m.level_StartButton->interactable && m.level_Description->gameObject().ActiveSelf() && !Shown(m.level_Lock_Panel);
    }
    // Needs both the lock panel shared by all chapters and the chapter's own lock. Expecting false
    // is the weaker check, since one hidden part is enough for it.
    bool ChapterLocked(const Menu_Manager& m, int chapter) {
        return Shown(m.lock_Panel) && Shown(m.chapter[size_t(chapter - 1)].chapter_Lock);
    }
};

TEST_F(LevelSelection, ANewPlayerStartsAtTheFirstLevelWithTheRestLocked) {
    // No Progress call here: the menu has to cope with a store that holds no progress.
    Menu_Manager& m = OpenMenu();
    m.OnClickPlay();
    EXPECT_TRUE(Shown(m.mode_Selection_Panel));
    m.OnClickSniper_Mode();
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
    EXPECT_FALSE(Shown(m.mode_Selection_Panel));
    EXPECT_EQ(m.chapterCounter, 1);
    EXPECT_EQ(m.level_Title_Label->text, "Level 01");
    EXPECT_TRUE(Unlocked(m));
    EXPECT_FLOAT_EQ(Bar(m, 1), 0.0f);
    EXPECT_EQ(m.chapter_Title_Label->text, m.chapter[0].chpater_Name);
    EXPECT_EQ(m.level_Description->text, m.Level_Details[0].level_Description);
    EXPECT_EQ(m.level_Splash_Image->sprite.path, m.Level_Details[0].level_Image.path);
    EXPECT_FALSE(ChapterLocked(m, 1));
    for (const char* title : {"Level 02", "Level 03", "Level 04", "Level 05"}) {
        m.OnClickNextLevel_Selection();
        EXPECT_EQ(m.level_Title_Label->text, title);
        EXPECT_TRUE(Locked(m)) << title;
    }
    // The loop above ended on level 5, so "Level 01" also shows that changing the chapter starts
    // its levels over.
    for (int c = 2; c <= 4; ++c) {
        m.OnClickNextChapater();
        EXPECT_EQ(m.chapterCounter, c);
        EXPECT_TRUE(ChapterLocked(m, c)) << c;
        EXPECT_TRUE(Shown(m.chapter[size_t(c - 1)].chapter));
        EXPECT_FALSE(Shown(m.chapter[0].chapter));
        EXPECT_EQ(m.level_Title_Label->text, "Level 01");
        EXPECT_TRUE(Locked(m));
    }
}

TEST_F(LevelSelection, OpensOnTheNextLevelToPlay) {
    // Level 7 with five levels to a chapter is chapter 2, level 7 - 5 = 2. Its details are entry 7
    // - 1 = 6, and the bar shows the one level finished before it: 1 / 5 = 0.2.
    Menu_Manager& m = Enter(7, 7, 2);
    EXPECT_EQ(m.chapterCounter, 2);
    EXPECT_EQ(m.active_Chapter, 2);
    EXPECT_EQ(m.level_Title_Label->text, "Level 02");
    EXPECT_EQ(m.level_Description->text, m.Level_Details[6].level_Description);
    EXPECT_TRUE(Unlocked(m));
    EXPECT_FALSE(ChapterLocked(m, 2));
    EXPECT_NEAR(Bar(m, 2), 0.2f, 1e-6);
    // The next one is global level 8, just past the unlocked 7.
    m.OnClickNextLevel_Selection();
    EXPECT_TRUE(Locked(m));
}

TEST_F(LevelSelection, TheLastLevelOfAChapterWritesTheOldDebugLine) {
    // Level 10 is 5 + 5, the fifth and last of chapter 2. It must not spill over into chapter 3.
    Menu_Manager& m = Enter(10, 10, 2);
    EXPECT_EQ(m.level_Title_Label->text, "Level 05");
    EXPECT_TRUE(Log::Contains("Update Here"));
    EXPECT_TRUE(Unlocked(m));
}

TEST_F(LevelSelection, EnteringAgainInTheSameVisitShowsTheChaptersFirstLevel) {
    Menu_Manager& m = Enter(7, 7, 2);
    m.OnClickBack_Level_Selection();
    EXPECT_TRUE(Shown(m.mode_Selection_Panel));
    // Going back clears the position. The next entry finds chapter 2 again from the stored
    // progress but starts at its first level, not at the next one to play.
    EXPECT_EQ(m.level_Counter, 0);
    EXPECT_EQ(m.chapterCounter, 0);
    EXPECT_EQ(m.active_Chapter, 0);
    m.OnClickSniper_Mode();
    EXPECT_EQ(m.chapterCounter, 2);
    EXPECT_EQ(m.level_Title_Label->text, "Level 01");
}

TEST_F(LevelSelection, BrowsingShowsEachChaptersFirstLevelExceptTheHighest) {
    Menu_Manager& m = Enter(7, 7, 2);
    m.OnClickPreviousChapter();
    EXPECT_EQ(m.chapterCounter, 1);
    EXPECT_EQ(m.level_Title_Label->text, "Level 01");
    EXPECT_FLOAT_EQ(Bar(m, 1), 1.0f);  // a chapter left behind is full
    // Chapter 1's first level is below the unlocked 7 and therefore open.
    EXPECT_TRUE(Unlocked(m));
    // Coming back by the chapter buttons restores the next level to play, unlike entering again
    // from the mode selection, which shows "Level 01".
    m.OnClickNextChapater();
    EXPECT_EQ(m.level_Title_Label->text, "Level 02");  // the highest: the next level to play
    m.OnClickNextChapater();
    EXPECT_FLOAT_EQ(Bar(m, 3), 0.0f);  // not yet reached
    EXPECT_TRUE(ChapterLocked(m, 3));
}

TEST_F(LevelSelection, TheEndsOfTheListsOnlyClick) {
    // Four chapters of five levels make 20, so this is the very last level and both lists stand at
    // their upper end.
    Menu_Manager& m = Enter(20, 20, 4);
    EXPECT_EQ(m.chapterCounter, 4);
    EXPECT_EQ(m.level_Title_Label->text, "Level 05");
    // The clicks in Enter may have left the sound playing. Stopping it makes the check below speak
    // for this click only.
    m.button_Click_Sound->Stop();
    m.OnClickNextChapater();
    EXPECT_EQ(m.chapterCounter, 4);
    EXPECT_TRUE(m.button_Click_Sound->IsPlaying());
    m.OnClickNextLevel_Selection();
    EXPECT_EQ(m.level_Counter, 5);
    // Three steps lead from chapter 4 to 1; the further click after them must not reach 0.
    for (int i = 0; i < 3; ++i) m.OnClickPreviousChapter();
    EXPECT_EQ(m.chapterCounter, 1);
    m.OnClickPreviousChapter();
    EXPECT_EQ(m.chapterCounter, 1);
    // The chapter changes put the level back to 1, so this tests the lower end of the level list.
    m.OnClickPreviousLevel_Selection();
    EXPECT_EQ(m.level_Counter, 1);
}

TEST_F(LevelSelection, TheNextButtonsOfTheModesOpenTheLevelSelectionDirectly) {
    Progress(2, 2, 1);
    // A static flag that outlives the menu object. It must be set before the menu opens, which
    // then skips the main panel.
    Menu_Manager::isLevel_Manager = true;
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
    EXPECT_FALSE(Shown(m.main_Panel));
    EXPECT_EQ(m.chapterCounter, 1);
    EXPECT_EQ(m.level_Title_Label->text, "Level 02");
    EXPECT_TRUE(Unlocked(m));
    // It stays set until a mode clears it: every visit opens there.
    Menu_Manager& again = Revisit();
    EXPECT_TRUE(Shown(again.level_Selection_Panel));
}

struct ZombieCase {
    int unlockLevel;
    bool open;
    // GoogleTest finds this by argument-dependent lookup and prints the case in readable form
    // instead of as raw bytes.
    friend void PrintTo(const ZombieCase& c, std::ostream* os) { *os << "unlocked " << c.unlockLevel; }
};
class ZombieLock : public MenuFixture, public ::testing::WithParamInterface<ZombieCase> {};

TEST_P(ZombieLock, OpensOnceLevelFiveIsUnlocked) {
    Progress(GetParam().unlockLevel, GetParam().unlockLevel, 1);
    Menu_Manager& m = OpenMenu();
    EXPECT_EQ(m.zombieMode->interactable, GetParam().open);
    // The warning is the button's counterpart: exactly one of the two states holds in each case.
    EXPECT_EQ(Object(m.zombieModeWarningLabel).ActiveSelf(), !GetParam().open);
}

// 4 and 5 sit on either side of the threshold; 1 and 12 cover a new player and one well past it.
INSTANTIATE_TEST_SUITE_P(Cases, ZombieLock, ::testing::Values(ZombieCase{1, false}, ZombieCase{4, false}, ZombieCase{5, true}, ZombieCase{12, true}),
                         vantage::test::CaseName());

}  // namespace
}  // namespace frontend_test
