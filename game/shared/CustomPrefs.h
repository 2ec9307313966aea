#pragma once
// The names of the settings-store keys, in one place. Each property is one key string; types,
// defaults and meanings are those of the store's key table. The advertising and remote
// configuration keys have no property and are spelled where they are used.
#include <array>
#include <string>
#include <string_view>

class CustomPrefs {
public:
    static inline const std::string game_Init = "game_Init";
    static inline const std::string active_Level = "active_Level";
    // The key's middle word is lower case, unlike the property's.
    static inline const std::string level_To_Play = "level_to_Play";
    static inline const std::string level_Progress = "level_Progress";
    static inline const std::string isTutorial = "isTutorial";
    static inline const std::string unlock_Level = "unlock_Level";
    static inline const std::string unlock_Chapters = "unlock_Chapters";
    static inline const std::string game_Coins = "game_Coins";
    static inline const std::string game_Cash = "game_Cash";
    static inline const std::string selected_Weapon = "selected_Weapon";
    /// A prefix: the ownership key of weapon n is WeaponUnlockKey(n).
    static inline const std::string weapon_Unlock_id_ = "weapon_Unlock_id_";
    static inline const std::string playerName = "playerName";
    static inline const std::string playerGender = "playerGender";
    static inline const std::string isDoneProfile = "isDoneProfile";
    static inline const std::string gameSound = "gameSound";
    static inline const std::string gameMusic = "gameMusic";
    static inline const std::string gameQuality = "gameQuality";
    static inline const std::string zombieCounter = "zombieCounter";
    static inline const std::string dailyMissionTimer = "dailyMissionTimer";
    static inline const std::string dailyMissionCounter = "dailyMissionCounter";
    static inline const std::string activeLevel_ShootingRange = "activeLevel_ShootingRange";

    /// The key that holds 1 when weapon id `n` (1-based) is owned: the prefix and n in plain
    /// decimal ("weapon_Unlock_id_12").
    static std::string WeaponUnlockKey(int n) { return weapon_Unlock_id_ + std::to_string(n); }

    struct Property {
        std::string_view name;
        const std::string* key;
    };
    /// Every property, in declaration order (for listings and content checks).
    static constexpr std::array<Property, 21> all = {{
        {"game_Init", &game_Init},
        {"active_Level", &active_Level},
        {"level_To_Play", &level_To_Play},
        {"level_Progress", &level_Progress},
        {"isTutorial", &isTutorial},
        {"unlock_Level", &unlock_Level},
        {"unlock_Chapters", &unlock_Chapters},
        {"game_Coins", &game_Coins},
        {"game_Cash", &game_Cash},
        {"selected_Weapon", &selected_Weapon},
        {"weapon_Unlock_id_", &weapon_Unlock_id_},
        {"playerName", &playerName},
        {"playerGender", &playerGender},
        {"isDoneProfile", &isDoneProfile},
        {"gameSound", &gameSound},
        {"gameMusic", &gameMusic},
        {"gameQuality", &gameQuality},
        {"zombieCounter", &zombieCounter},
        {"dailyMissionTimer", &dailyMissionTimer},
        {"dailyMissionCounter", &dailyMissionCounter},
        {"activeLevel_ShootingRange", &activeLevel_ShootingRange},
    }};
};
