#pragma once
// A practice character: it walks its path playing its walk trigger, and a shot sends it down as
// a ragdoll, the struck part pushed along the shot by the kit. For the sandbox and tests.
#include <string>

#include "engine/kit/ShotReceiver.h"

namespace vantage {

class TargetDummy : public ShotReceiver {
public:
    std::string walkTrigger = "walk";
    /// Shots that have reached it (the first one fells it).
    int hits = 0;
    bool down = false;

    void Start() override;
    void OnShot(const ShotHit& hit) override;
};

}  // namespace vantage
