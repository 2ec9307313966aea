#pragma once
// The record of one sniper level: its briefing, picture, kill target and view angles. One JSON
// file per level under assets/levels/, shared by the mission scene and the main menu; entry n - 1
// of a level list describes level n. Angles are degrees, as the look controller takes them.
#include <string>

#include "engine/core/Records.h"

struct LevelDataManager {
    std::string level_Description;
    vantage::AssetRef level_Image;
    std::string levelName;
    /// Kills needed to win the level.
    int enemyCount = 0;
    float view_angle_X = 0;
    float view_angle_Y = 0;
    float y_Angle_min = 0;
    float y_Angle_max = 0;
    float x_Angle_min = 0;
    float x_Angle_max = 0;
};

template <>
struct vantage::RecordTraits<LevelDataManager> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"level_Description", &LevelDataManager::level_Description},
        vantage::RecordField{"level_Image", &LevelDataManager::level_Image},
        vantage::RecordField{"levelName", &LevelDataManager::levelName},
        vantage::RecordField{"enemyCount", &LevelDataManager::enemyCount},
        vantage::RecordField{"view_angle_X", &LevelDataManager::view_angle_X},
        vantage::RecordField{"view_angle_Y", &LevelDataManager::view_angle_Y},
        vantage::RecordField{"y_Angle_min", &LevelDataManager::y_Angle_min},
        vantage::RecordField{"y_Angle_max", &LevelDataManager::y_Angle_max},
        vantage::RecordField{"x_Angle_min", &LevelDataManager::x_Angle_min},
        vantage::RecordField{"x_Angle_max", &LevelDataManager::x_Angle_max});
};
