#pragma once
// The activities of a human character of a sniper level. The numbers are stored in scene files,
// so they never change.
enum class enemyStates : int {
    Aim = 0,
    Cover = 1,
    drunkWalk = 2,
    pistol_Idle = 3,
    idle = 4,
    idle_LookAround = 5,
    walk = 6,
    run = 7,
    rifleIdle = 8,
    Shooting = 9,
    Reload = 10,
    alert = 11,
    listen = 12,
    LookAround = 13,
    TakeHostage = 14,
    ragdoll = 15,
    Scared = 16,
    talking = 17,
    Open_Car = 18,
    mobile_Call = 19,
    yell = 20,
    walk_Call = 21,
    walk_Texting = 22,
    AimShoot = 23,
    kneeIdle = 24,
    standPose = 25,
    BombPlant = 26,
};

/// One past the last value: scene values at or above it are refused by the content check.
constexpr int kEnemyStateCount = 27;
