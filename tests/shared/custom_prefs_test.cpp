/*
 * Pins the preference keys and their order to a table written out by hand, because a changed key
 * would no longer find values saved under the old one. The list CustomPrefs::all is compared with
 * the table entry by entry, and the numbered weapon keys are checked separately.
 */
#include "game/shared/CustomPrefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name and the key are kept apart because they can differ: level_To_Play is stored under
// level_to_Play, with a small t.
struct ExpectedProperty {
    const char* name;
    const std::string* member;
    const char* key;
};

// Declaration order and the exact key strings the store holds.
const ExpectedProperty kExpected[] = {
    {"game_Init", &CustomPrefs::game_Init, "game_Init"},
    {"active_Level", &CustomPrefs::active_Level, "active_Level"},
    {"level_To_Play", &CustomPrefs::level_To_Play, "level_to_Play"},
    {"level_Progress", &CustomPrefs::level_Progress, "level_Progress"},
    {"isTutorial", &CustomPrefs::isTutorial, "isTutorial"},
    {"unlock_Level", &CustomPrefs::unlock_Level, "unlock_Level"},
    {"unlock_Chapters", &CustomPrefs::unlock_Chapters, "unlock_Chapters"},
    {"game_Coins", &CustomPrefs::game_Coins, "game_Coins"},
    {"game_Cash", &CustomPrefs::game_Cash, "game_Cash"},
    {"selected_Weapon", &CustomPrefs::selected_Weapon, "selected_Weapon"},
    {"weapon_Unlock_id_", &CustomPrefs::weapon_Unlock_id_, "weapon_Unlock_id_"},
    {"playerName", &CustomPrefs::playerName, "playerName"},
    {"playerGender", &CustomPrefs::playerGender, "playerGender"},
    {"isDoneProfile", &CustomPrefs::isDoneProfile, "isDoneProfile"},
    {"gameSound", &CustomPrefs::gameSound, "gameSound"},
    {"gameMusic", &CustomPrefs::gameMusic, "gameMusic"},
    {"gameQuality", &CustomPrefs::gameQuality, "gameQuality"},
    {"zombieCounter", &CustomPrefs::zombieCounter, "zombieCounter"},
    {"dailyMissionTimer", &CustomPrefs::dailyMissionTimer, "dailyMissionTimer"},
    {"dailyMissionCounter", &CustomPrefs::dailyMissionCounter, "dailyMissionCounter"},
    {"activeLevel_ShootingRange", &CustomPrefs::activeLevel_ShootingRange,
     "activeLevel_ShootingRange"},
};

TEST(CustomPrefs, PropertiesInDeclarationOrderWithTheirKeys) {
    // A size mismatch must stop the test here, since the loop indexes both lists with one counter.
    ASSERT_EQ(CustomPrefs::all.size(), std::size(kExpected));
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_EQ(CustomPrefs::all[i].name, kExpected[i].name);
        // This compares addresses, so the entry must refer to the member itself and not to an
        // equal string.
        EXPECT_EQ(CustomPrefs::all[i].key, kExpected[i].member);
        EXPECT_EQ(*kExpected[i].member, kExpected[i].key);
    }
}

// The number follows the prefix without padding, so 1 gives weapon_Unlock_id_1 and 10 gives
// weapon_Unlock_id_10.
TEST(CustomPrefs, WeaponUnlockKeyIsThePrefixAndThePlainNumber) {
    struct Case {
        int id;
        const char* key;
    };
    for (const Case& c : {Case{1, "weapon_Unlock_id_1"}, Case{10, "weapon_Unlock_id_10"},
                          Case{12, "weapon_Unlock_id_12"}}) {
        EXPECT_EQ(CustomPrefs::WeaponUnlockKey(c.id), c.key);
    }
}

}  // namespace
