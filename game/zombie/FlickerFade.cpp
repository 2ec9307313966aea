/*
 * Drives the on-off blinking of a list of graphics through one coroutine. Start gathers the
 * graphics and begins the spawn-in; a later Flicker call swaps in a new run, and the run's end
 * decides whether the object stays shown or hidden.
 */
#include "game/zombie/FlickerFade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/LodGroup.h"
#include "game/zombie/Zombie_Behavior.h"

using namespace vantage;

void FlickerFade::Start() {
    if (isZombie) zombie = GetComponent<Zombie_Behavior>();
    if (lodGraphics)
        if (const LodGroup* lods = GetComponent<LodGroup>())
            for (const ObjectHandle& level : lods->levels)
                if (level.Get()) GFX.push_back(level);
    Flicker(false);
}

void FlickerFade::Flicker(bool ishide) {
    StopRoutine(routine_);
    // The old run is stopped first, so two routines never toggle GFX against each other.
    routine_ = StartRoutine(FlickerRoutine(ishide));
}

void FlickerFade::ShowAll(bool shown) {
    for (const ObjectHandle& h : GFX)
        if (GameObject* o = h.Get()) o->SetActive(shown);
}

Routine FlickerFade::FlickerRoutine(bool ishide) {
    co_await WaitSeconds(pauzeBeforeStart);
    for (float t = 0; t < 1;) {
        // A cosine ease-in: at t = 0.5 ease is about 0.29, so rates 15 and 35 give about 20.9.
        const float ease = std::clamp(1 - std::cos(t * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
        const float rate = flickerSpeedStart + (flickerSpeedEnd - flickerSpeedStart) * ease;
        ShowAll(std::sin(float(Time::TimeSinceStart()) * rate) > 0);
        // A Duration of 0 or less ends the loop after one pass and avoids the division.
        t = Duration > 0 ? t + Time::DeltaTime() / Duration : 1;
        co_await NextFrame();
    }
    if (ishide) {
        ShowAll(false);
        if (DestroyOnFinish) gameObject().GetWorld().Destroy(&gameObject());
        co_return;
    }
    ShowAll(true);
    if (Zombie_Behavior* z = zombie.Get()) z->UpdateStartState();
}
