// The daily mission's waiting period: its start in the settings store, the chapters' daily
// buttons and countdowns, and the launch.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/DateTicks.h"
#include "game/frontend/DailyTimerText.h"
#include "game/frontend/LocalClock.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"

using namespace vantage;

namespace {
constexpr double kTicksPerMinute = 60.0 * double(kTicksPerSecond);
// A stored start this far ahead of the clock cannot come from a clock that was merely set back
// a little (time zones, daylight saving); it counts as absent, so nobody waits for years.
constexpr int64_t kMostAheadTicks = 24LL * 60 * 60 * kTicksPerSecond;
}  // namespace

void Menu_Manager::LoadRecoveryStart() {
    const int64_t now = LocalClock::NowTicks();
    recoveryStartTime = now;
    if (!menu::HasKey(CustomPrefs::dailyMissionTimer)) return;
    const std::string stored = menu::GetString(CustomPrefs::dailyMissionTimer);
    const std::optional<int64_t> ticks = ParseTicks(stored);
    if (!ticks) {
        Log::Warningf("\"dailyMissionTimer\" holds \"{}\", not a tick count: the wait starts now", stored);
        return;
    }
    if (*ticks > now && *ticks - now > kMostAheadTicks) {
        Log::Warning("\"dailyMissionTimer\" lies more than a day ahead of the clock: the wait starts now");
        return;
    }
    recoveryStartTime = *ticks;
}

void Menu_Manager::SetDailyButtons(bool available) {
    for (const ChapterDetail& c : chapter) {
        menu::SetInteractable(c.dailyMissionButton, available);
        if (Text* timer = c.dailyMissionTimer.Get()) timer->gameObject().SetActive(!available);
    }
}

double Menu_Manager::CalculateLifeRecovery() {
    const int64_t now = LocalClock::NowTicks();
    double elapsed = double(now - recoveryStartTime) / kTicksPerMinute;
    if (!(MinutesToRecover > 0)) {
        // No waiting period at all (a scene or configuration value of 0).
        isDailyMissionAvailable = true;
        recoveryStartTime = now;
    } else if (elapsed >= MinutesToRecover) {
        // The new start is the present moment, not the old start plus whole periods; the
        // remainder is what whole periods leave, however long the device was away.
        isDailyMissionAvailable = true;
        recoveryStartTime = now;
        elapsed = std::fmod(elapsed, MinutesToRecover);
    }
    if (isDailyMissionAvailable) {
        SetDailyButtons(true);
        return 0.0;
    }
    SetDailyButtons(false);
    return (MinutesToRecover - elapsed) * 60.0;
}

void Menu_Manager::StepRecoveryTime() {
    if (secondsToNextLife > 0)
        secondsToNextLife -= Time::DeltaTime();
    else
        SetDailyButtons(true);
}

std::string Menu_Manager::RemainingTimeString() const { return RemainingTimeText(secondsToNextLife, SimpleHourFormat); }

void Menu_Manager::UpdateTimerLabels() {
    const std::string text = RemainingTimeString();
    for (const ChapterDetail& c : chapter) menu::SetText(c.dailyMissionTimer, text);
}

void Menu_Manager::SaveTimer() { menu::SetString(CustomPrefs::dailyMissionTimer, FormatTicks(recoveryStartTime)); }

void Menu_Manager::OnClickDailyMission() {
    // The launch would start a new waiting period: not for a mode this build does not have.
    if (!ModeSceneAvailable("DailyMission", level_Selection_Panel)) return;
    recoveryStartTime = LocalClock::NowTicks();
    isDailyMissionAvailable = false;
    SaveTimer();
    secondsToNextLife = CalculateLifeRecovery();
    calculateSteps = true;
    Panel_Handler(level_Selection_Panel, loading_Panel, true);
    StartLoading(DailyMissionLoading());
}
