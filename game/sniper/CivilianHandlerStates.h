#pragma once
// The activities of a civilian. The numbers are stored in scene files, so they never change.
enum class States : int {
    Cover = 0,
    idle = 1,
    walk = 2,
    run = 3,
    hostaged = 4,
    Fire = 5,
    Rifleidle = 6,
    walkwithPhone = 7,
    Ragdolled = 8,
    pistolIdle = 9,
};

constexpr int kCivilianStateCount = 10;
