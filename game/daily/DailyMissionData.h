#pragma once
// One prepared daily mission: its kill target, the weapon the player carries and the view
// limits. Inline entries of the daily mission controller's list; entry c - 1 is mission c.
// Angles are degrees, as the look controller takes them.
#include <string>

#include "engine/core/Records.h"

struct DailyMissionData {
    std::string name;
    /// Kills needed to win.
    int numberOfEnemies = 0;
    /// Weapon id (1-based) the player starts with.
    int gunIndex = 0;
    float minViewAngle_Horizontal = 0;
    float maxViewAngle_Horizontal = 0;
    float minViewAngle_Vertical = 0;
    float maxViewAngle_Vertical = 0;
    float lookView_X = 0;
    float lookView_Y = 0;
};

template <>
struct vantage::RecordTraits<DailyMissionData> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"name", &DailyMissionData::name},
        vantage::RecordField{"numberOfEnemies", &DailyMissionData::numberOfEnemies},
        vantage::RecordField{"gunIndex", &DailyMissionData::gunIndex},
        vantage::RecordField{"minViewAngle_Horizontal", &DailyMissionData::minViewAngle_Horizontal},
        vantage::RecordField{"maxViewAngle_Horizontal", &DailyMissionData::maxViewAngle_Horizontal},
        vantage::RecordField{"minViewAngle_Vertical", &DailyMissionData::minViewAngle_Vertical},
        vantage::RecordField{"maxViewAngle_Vertical", &DailyMissionData::maxViewAngle_Vertical},
        vantage::RecordField{"lookView_X", &DailyMissionData::lookView_X},
        vantage::RecordField{"lookView_Y", &DailyMissionData::lookView_Y});
};
