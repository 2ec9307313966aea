#pragma once
// Whether a mission has been won or has failed, so that one outcome never follows the other. From
// the last required kill on nothing fails it (the clock running out while the killing shot flies,
// a target reaching the end of its escape); once a failure has begun no victory follows. Two
// failures that both come before any victory still both run.
#include <string_view>

class MissionOutcome {
public:
    /// The kill count now meets the target: won, unless a failure came first.
    void CountKills(int kills, int target) {
        if (kills >= target && !failed_) won_ = true;
    }
    /// A failure begins: false (with a log line naming `what`) when the mission is already won.
    bool StartFailure(std::string_view what);
    /// The victory may be shown: false (with a log line) once a failure has begun.
    bool MayWin() const;

    bool Won() const { return won_; }
    bool Failed() const { return failed_; }

private:
    bool won_ = false;
    bool failed_ = false;
};
