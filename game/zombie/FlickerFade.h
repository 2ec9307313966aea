#pragma once
// Switches a character's graphics on and off with a quickening sine: the spawn-in of a zombie
// (shown at the end, then it starts to move) and its fade-out after death (hidden at the end, and
// destroyed when `DestroyOnFinish`). Times are seconds of scaled game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Zombie_Behavior;

class FlickerFade : public vantage::Component {
public:
    float pauzeBeforeStart = 1.3f;
    /// Flicker rates, radians of the sine per second, at the start and at the end.
    float flickerSpeedStart = 15;
    float flickerSpeedEnd = 35;
    float Duration = 2;
    bool DestroyOnFinish = false;
    bool isZombie = false;
    vantage::Ref<Zombie_Behavior> zombie;
    std::vector<vantage::ObjectHandle> GFX;
    /// The graphics of a skinned character are put together when it loads (its parts merged
    /// into one renderer per level of detail): set, the objects of this object's levels of
    /// detail join GFX at start.
    bool lodGraphics = false;

    void Start() override;
    /// Starts the flicker: spawn-in (`ishide` false) or fade-out (`ishide` true).
    void Flicker(bool ishide);

private:
    vantage::Routine FlickerRoutine(bool ishide);
    void ShowAll(bool shown);

    vantage::RoutineHandle routine_;
};
