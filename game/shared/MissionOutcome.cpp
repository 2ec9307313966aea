/*
 * Guards the order of outcomes: a failure is recorded only while won_ is unset.
 */
#include "game/shared/MissionOutcome.h"

#include "engine/core/Log.h"

bool MissionOutcome::StartFailure(std::string_view what) {
    if (won_) {
        vantage::Log::Messagef("the mission is won: {} fails nothing", what);
        return false;
    }
    failed_ = true;
    return true;
}

// True means only that no failure has begun, not that the mission is won.
bool MissionOutcome::MayWin() const {
    if (failed_) vantage::Log::Warning("the mission has failed: no victory follows");
    return !failed_;
}
