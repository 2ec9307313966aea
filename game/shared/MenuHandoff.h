#pragma once
// The main menu's "open on level selection" flag, the one value besides the settings store that
// crosses a scene load: the mission's next button sets it, restart and home clear it.
struct MenuHandoff {
    static inline bool isLevel_Manager = false;
};
