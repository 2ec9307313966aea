// Browsing chapters and levels: which chapter and level are shown, their locks and progress.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"

using namespace vantage;

namespace {
// OnClickStart_Level and GetLevelToPlay repeat these two sizes as plain numbers, so a change here
// has to be made there as well.
constexpr int kChapters = 4;
constexpr int kLevelsPerChapter = 5;
}  // namespace

// Sets the level offsets for chapter num and picks the level to show. The test below looks at
// active_Chapter, not num, so whether a caller updates active_Chapter before or after this call
// decides between the next level to play and level 1.
void Menu_Manager::GetLevelToPlay(int num) {
    if (num < 1 || num > kChapters) return;
    // The number of levels before this chapter, for example 10 for chapter 3.
    level_Unlock_Checker = levelProgress = kLevelsPerChapter * (num - 1);
    if (active_Chapter != menu::GetInt(CustomPrefs::unlock_Chapters)) {
        level_Counter = 1;
        return;
    }
    // The place of the next level to play within the highest unlocked chapter.
    const int next = menu::GetInt(CustomPrefs::level_To_Play);
    switch (num) {
        case 1:
            level_Counter = next;
            break;
        case 2:
            // Turns the number across chapters into a place in the chapter: 7 gives 2, while 10
            // leaves 0 and becomes 5.
            level_Counter = next % 5;
            if (level_Counter == 0) {
                level_Counter = 5;
                Log::Message("Update Here");
            }
            break;
        case 3:
            // Chapter 3 starts after level 10, so 12 gives 2 and 15 gives 5.
            level_Counter = next % 10;
            if (level_Counter == 0) level_Counter = 5;
            break;
        default:
            // Reached for chapter 4 alone, given the guard at the top: 16 gives 1 and 20 gives 5.
            level_Counter = next % 15;
            if (level_Counter == 0) level_Counter = 5;
            break;
    }
}

// Shows one chapter, numbered from 1, and its lock if the stored progress hasn't reached it. A
// number out of range leaves the panel as it was.
void Menu_Manager::ManagerChapters(int chapter_ID) {
    if (chapter_ID < 1 || size_t(chapter_ID) > chapter.size()) return;
    const ChapterDetail& shown = chapter[size_t(chapter_ID - 1)];
    menu::SetText(chapter_Title_Label, shown.chpater_Name);
    for (const ChapterDetail& c : chapter) menu::Show(c.chapter, false);
    menu::Show(shown.chapter, true);
    const bool locked = menu::GetInt(CustomPrefs::unlock_Chapters) < chapter_ID;
    menu::Show(lock_Panel, locked);
    menu::Show(shown.chapter_Lock, locked);
}

// Needs GetLevelToPlay to have run for the shown chapter, since level_Unlock_Checker turns the
// place in the chapter into the number across chapters: place 3 in chapter 2 is n = 8. The title
// keeps the place, "Level 03".
void Menu_Manager::ManageActiveLevel(int level_ID) {
    const int n = level_ID + level_Unlock_Checker;
    menu::SetText(level_Title_Label, fmt::format("Level {:02}", level_Counter));
    if (n >= 1 && size_t(n) <= Level_Details.size()) {
        const LevelDataManager& level = Level_Details[size_t(n - 1)];
        menu::SetText(level_Description, level.level_Description);
        if (UiImage* picture = level_Splash_Image.Get()) picture->sprite = level.level_Image;
    }
    const int unlocked = menu::GetInt(CustomPrefs::unlock_Level);
    if (chapterCounter >= 1 && size_t(chapterCounter) <= chapter.size()) {
        // With unlock_Level at 8 in chapter 2, 8 - 1 - 5 = 2 levels are won, which fills 0.4 of a
        // five-level bar.
        const ChapterDetail& c = chapter[size_t(chapterCounter - 1)];
        // The levels of the chapter already won, over its level count; the bar keeps 0..1.
        if (c.chapter_Levels != 0)
            menu::SetFill(c.progress_Slider, float(unlocked - 1 - levelProgress) / c.chapter_Levels);
    }
    // The level equal to unlock_Level is playable; the first locked one is the next.
    const bool locked = unlocked < n;
    menu::SetInteractable(level_StartButton, !locked);
    if (Text* description = level_Description.Get()) description->gameObject().SetActive(!locked);
    menu::Show(level_Lock_Panel, locked);
}

void Menu_Manager::OnClickSniper_Mode() {
    PlayButtonSound();
    const int highest = menu::GetInt(CustomPrefs::unlock_Chapters);
    // Before active_Chapter is set: the first entry of a visit shows the next level to play,
    // an entry after leaving the selection shows the chapter's first level.
    GetLevelToPlay(highest);
    chapterCounter = active_Chapter = highest;
    ManagerChapters(chapterCounter);
    ManageActiveLevel(level_Counter);
    Panel_Handler(mode_Selection_Panel, level_Selection_Panel, true);
}

void Menu_Manager::OnClickBack_Level_Selection() {
    PlayButtonSound();
    Panel_Handler(level_Selection_Panel, mode_Selection_Panel, true);
    // A cleared active_Chapter no longer matches the unlocked chapter, so the next entry starts at
    // level 1.
    level_Counter = chapterCounter = active_Chapter = 0;
}

void Menu_Manager::OnClickNextChapater() {
    PlayButtonSound();
    if (chapterCounter >= kChapters) return;
    // Set before GetLevelToPlay, so that reaching the highest unlocked chapter shows the next
    // level to play. Chapters beyond it can be browsed too and appear locked.
    chapterCounter = active_Chapter = chapterCounter + 1;
    GetLevelToPlay(chapterCounter);
    ManageActiveLevel(level_Counter);
    ManagerChapters(chapterCounter);
}

void Menu_Manager::OnClickPreviousChapter() {
    PlayButtonSound();
    if (chapterCounter <= 1) return;
    chapterCounter = active_Chapter = chapterCounter - 1;
    GetLevelToPlay(chapterCounter);
    ManageActiveLevel(level_Counter);
    ManagerChapters(chapterCounter);
}

void Menu_Manager::OnClickNextLevel_Selection() {
    PlayButtonSound();
    // Stops at the chapter's fifth level; moving on to another chapter is left to the chapter
    // buttons.
    if (level_Counter > kLevelsPerChapter - 1) return;
    ++level_Counter;
    ManageActiveLevel(level_Counter);
}

void Menu_Manager::OnClickPreviousLevel_Selection() {
    PlayButtonSound();
    if (level_Counter <= 1) return;
    --level_Counter;
    ManageActiveLevel(level_Counter);
}

void Menu_Manager::UnLockZombieMode() {
    // By the progress bar's reckoning, an unlock_Level of 5 means four levels won.
    const bool open = menu::GetInt(CustomPrefs::unlock_Level) >= 5;
    menu::SetInteractable(zombieMode, open);
    menu::Show(zombieModeWarningLabel, !open);
}
