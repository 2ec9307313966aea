#pragma once
// Every animation trigger the sniper characters set. The character templates' animation
// controllers must know each of these names (the content check compares them).
#include <array>
#include <string_view>

namespace AnimationTriggers {

// EnemyBehaviour
inline constexpr std::string_view Aim = "Aim";
inline constexpr std::string_view Cover = "Cover";
inline constexpr std::string_view drunkWalk = "drunkWalk";
inline constexpr std::string_view pistolIdle = "pistolIdle";
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Idle_LookAround = "Idle_LookAround";
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view RifleIdle = "RifleIdle";
inline constexpr std::string_view ShootingRifle = "ShootingRifle";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view Look = "Look";
inline constexpr std::string_view Listen = "Listen";
inline constexpr std::string_view Hostage = "Hostage";
inline constexpr std::string_view Scared = "Scared";
inline constexpr std::string_view Talking = "Talking";
inline constexpr std::string_view OpenCar = "Open Car";
inline constexpr std::string_view MobileCall = "Mobile Call";
inline constexpr std::string_view Yell = "Yell";
inline constexpr std::string_view walk_Call = "walk_Call";
inline constexpr std::string_view walk_Text = "walk_Text";
inline constexpr std::string_view AimShoot = "AimShoot";
inline constexpr std::string_view kneeIdle = "kneeIdle";
inline constexpr std::string_view StandPose = "StandPose";
inline constexpr std::string_view BombPlant = "BombPlant";

// CivilianHandler (besides Cover, Idle, Run, Hostage and pistolIdle above)
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view walk_with_Call = "walk_with_Call";

/// What an enemy's animation controller must know.
inline constexpr std::array<std::string_view, 25> kEnemyTriggers = {
    Aim,         Cover,   drunkWalk, pistolIdle, Idle,       Idle_LookAround, walk,
    Run,         RifleIdle, ShootingRifle, Reload, Look,     Listen,          Hostage,
    Scared,      Talking, OpenCar,   MobileCall, Yell,       walk_Call,       walk_Text,
    AimShoot,    kneeIdle, StandPose, BombPlant,
};

/// What a civilian's animation controller must know.
inline constexpr std::array<std::string_view, 8> kCivilianTriggers = {
    Cover, Idle, Walk, Run, Hostage, Fire, walk_with_Call, pistolIdle,
};

// SantaHandler sets no trigger: it only switches its controller off when shot.

}  // namespace AnimationTriggers
