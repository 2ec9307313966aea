#pragma once
// The authored records of the front end: the chapters record with its per-chapter entries and the
// shop's weapon records. They are plain records read like component fields, inline or from their
// own JSON files (assets/chapters/, assets/weapons/).
#include <string>
#include <vector>

#include "engine/core/Records.h"

/// One chapter of the sniper mode as authored in the chapters record.
struct Chapetrs {
    std::string chpater_title;
    int Chapter_ID = 0;
    int chpater_Level = 0;
    /// Derived from the stored progress by chpaterSetting; never authored.
    float chapterPrgress = 0;

    /// Recomputes chapterPrgress from the stored "unlock_Chapters" and "unlock_Level". The
    /// entry's Chapter_ID is compared with the level number, as the game always did.
    void chpaterSetting();
};

/// The chapters record (the main menu's GameData).
struct GameDataManager {
    std::string GameTitle;
    int Level_Counter = 0;
    int ChapterCounter = 0;
    std::vector<Chapetrs> ChapetrData;

    /// chpaterSetting on every entry, in order: when the record is loaded and at menu start.
    void RefreshChapters();
};

/// One weapon of the shop; entry n - 1 of the menu's gun_Details describes weapon id n. The six
/// stats are display values in 0..1, shown directly as the fill of the shop's bars.
struct GunProperties {
    std::string GunName;
    int GunPrice = 0;
    float damage = 0;
    float stabilty = 0;
    float Fire_Rate = 0;
    float Range = 0;
    float Mag_Size = 0;
    float Reload = 0;
};

template <>
struct vantage::RecordTraits<Chapetrs> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"chpater_title", &Chapetrs::chpater_title},
        vantage::RecordField{"Chapter_ID", &Chapetrs::Chapter_ID},
        vantage::RecordField{"chpater_Level", &Chapetrs::chpater_Level},
        vantage::RecordField{"chapterPrgress", &Chapetrs::chapterPrgress});
};

template <>
struct vantage::RecordTraits<GameDataManager> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"GameTitle", &GameDataManager::GameTitle},
        vantage::RecordField{"Level_Counter", &GameDataManager::Level_Counter},
        vantage::RecordField{"ChapterCounter", &GameDataManager::ChapterCounter},
        vantage::RecordField{"ChapetrData", &GameDataManager::ChapetrData});
};

template <>
struct vantage::RecordTraits<GunProperties> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"GunName", &GunProperties::GunName},
        vantage::RecordField{"GunPrice", &GunProperties::GunPrice},
        vantage::RecordField{"damage", &GunProperties::damage},
        vantage::RecordField{"stabilty", &GunProperties::stabilty},
        vantage::RecordField{"Fire_Rate", &GunProperties::Fire_Rate},
        vantage::RecordField{"Range", &GunProperties::Range},
        vantage::RecordField{"Mag_Size", &GunProperties::Mag_Size},
        vantage::RecordField{"Reload", &GunProperties::Reload});
};
