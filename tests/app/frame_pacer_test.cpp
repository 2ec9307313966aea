// The frame pacing of a window: waits only where the swap does not, or where the player capped
// the frame rate; the clock is simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/FramePacer.h"

namespace vantage::app {
namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

struct SimulatedClock {
    Clock::time_point now{};
    std::vector<double> waitsMs;  // how long each frame waited
};

/// Plays `frames` frames whose work and swap take `workMs` each (drawn, or left undrawn as
/// unchanged); returns how long each waited.
std::vector<double> Play(FramePacer& pacer, SimulatedClock& run, int frames, double workMs, bool drawn = true) {
    run.waitsMs.clear();
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point began = run.now;
        run.now += std::chrono::duration_cast<Clock::duration>(Ms(workMs));
        const Clock::time_point swapped = run.now;
        run.now = pacer.EndFrame(began, swapped, drawn);
        run.waitsMs.push_back(Ms(run.now - swapped).count());
    }
    return run.waitsMs;
}

FramePacer Pacer(double hz, bool vsync) {
    return FramePacer(hz, vsync, [](Clock::time_point, bool) {});
}

struct PacingCase {
    const char* name;
    double refreshHz;
    bool vsyncAsked;
    double workMs;             // work and swap of one frame
    double expectedFrameMs;    // what a frame lasts once judged (work + wait)
};

const PacingCase kCases[] = {
    // The swap returns at once (software GL): the pacer waits out the display's period.
    {"swap_does_not_wait", 60, true, 1.8, 1000.0 / 60},
    {"unknown_refresh_counts_as_60", 0, true, 1.0, 1000.0 / 60},
    {"a_144_hz_display", 144, true, 1.0, 1000.0 / 144},
    // The swap waits: frames already last a period, nothing more is waited.
    {"swap_waits", 60, true, 16.7, 16.7},
    // A slow frame is never stretched.
    {"slow_frames_without_vsync", 60, false, 40, 40},
    // Vsync off and no cap chosen: the display's pace all the same.
    {"vsync_off", 60, false, 2, 1000.0 / 60},
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, AFrameLastsWhatTheDisplayShows) {
    const PacingCase& c = GetParam();
    FramePacer pacer = Pacer(c.refreshHz, c.vsyncAsked);
    SimulatedClock run;
    Play(pacer, run, 20, c.workMs);
    const std::vector<double> waits = Play(pacer, run, 10, c.workMs);
    for (double w : waits) EXPECT_NEAR(c.workMs + w, c.expectedFrameMs, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Display, Pacing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacing, TheSwapIsJudgedOnSeveralFramesNotOne) {
    FramePacer pacer = Pacer(60, true);
    SimulatedClock run;
    const std::vector<double> first = Play(pacer, run, 3, 1.0);
    for (double w : first) EXPECT_EQ(w, 0) << "too early to tell";
    Play(pacer, run, 10, 1.0);
    EXPECT_TRUE(pacer.SwapDoesNotWait());
    // One long frame among quick ones (a scene load) changes nothing.
    Play(pacer, run, 1, 30);
    EXPECT_TRUE(pacer.SwapDoesNotWait());
    // The driver starts to honour vsync: the frames last a period and the pacer stops waiting.
    Play(pacer, run, 15, 16.7);
    EXPECT_FALSE(pacer.SwapDoesNotWait());
}

TEST(FramePacing, ThePlayersCapOverridesTheDisplay) {
    FramePacer pacer = Pacer(60, true);
    SimulatedClock run;
    pacer.SetCap(30);
    for (double w : Play(pacer, run, 20, 16.7)) EXPECT_NEAR(16.7 + w, 1000.0 / 30, 1e-3) << "even where vsync holds";
    pacer.SetCap(0);
    for (double w : Play(pacer, run, 20, 1.0)) EXPECT_EQ(w, 0) << "unlimited";
    pacer.SetCap(std::nullopt);
    Play(pacer, run, 20, 1.0);
    EXPECT_NEAR(pacer.MinimumFrameSeconds(), 1.0 / 60, 1e-9);
}

TEST(FramePacing, AFrameLeftUndrawnWaitsItsPeriodAndSaysNothingAboutTheSwap) {
    std::vector<bool> precise;
    FramePacer pacer(60, true, [&](Clock::time_point, bool p) { precise.push_back(p); });
    SimulatedClock run;
    Play(pacer, run, 15, 16.7);
    ASSERT_FALSE(pacer.SwapDoesNotWait());
    // A still menu: no swap to wait in, so the pacer waits, and the quick frames are not taken
    // for a swap that ignores vsync.
    for (double w : Play(pacer, run, 30, 1.0, false)) EXPECT_NEAR(1.0 + w, 1000.0 / 60, 1e-3);
    EXPECT_FALSE(pacer.SwapDoesNotWait());
    ASSERT_EQ(precise.size(), 30u);
    EXPECT_EQ(std::count(precise.begin(), precise.end(), true), 0) << "nothing is shown: a plain sleep, no spin";
    for (double w : Play(pacer, run, 5, 16.7)) EXPECT_EQ(w, 0) << "drawn frames wait in the swap again";
    // The player's cap holds for them too; "unlimited" still waits a period rather than spin.
    pacer.SetCap(30);
    for (double w : Play(pacer, run, 5, 1.0, false)) EXPECT_NEAR(1.0 + w, 1000.0 / 30, 1e-3);
    pacer.SetCap(0);
    for (double w : Play(pacer, run, 5, 1.0, false)) EXPECT_NEAR(1.0 + w, 1000.0 / 60, 1e-3);
}

TEST(FramePacing, ThePreciseWaitEndsOnTimeNeverEarly) {
    for (double ms : {0.2, 3.0, 12.0}) {
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(Ms(ms));
        FramePacer::PreciseWait(until);
        EXPECT_GE(Clock::now(), until) << ms << " ms";
    }
}

}  // namespace
}  // namespace vantage::app
