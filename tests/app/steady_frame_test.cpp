// A steady frame allocates nothing: the game with its real content, each scene started and run
// until everything has begun moving (caches filled on first use), then a stretch of frames in
// which every heap allocation of the game's thread is counted. A frame that allocates fails the
// case, naming the call stacks that did.
//
// Built twice: headless (every allocation counts), and with STEADY_IN_WINDOW in a small real
// window, drawing through GL, where only what the game's own code allocates counts (the GL
// driver and the window system allocate inside their calls, which the game cannot change).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/ZombieBenchWave.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "tests/common/CaseName.h"
#include "tests/common/HeapProbe.h"
#include "tests/common/WholeGame.h"

namespace vantage::app {
namespace {

using vantage::testing::HeapProbe;

#ifdef STEADY_IN_WINDOW
constexpr bool kWindow = true;
constexpr int kWarmFrames = 600;    // 10 s: the headless build covers the long run; drawing is slow
constexpr int kSteadyFrames = 240;
#else
constexpr bool kWindow = false;
constexpr int kWarmFrames = 1800;   // 30 s: everyone walks, the cars have lapped, pools have grown
constexpr int kSteadyFrames = 1200;  // 20 s of play, counted
#endif

struct SteadyCase {
    const char* name;
    const char* scene;
    int level;        // the sniper level (active_Level)
    bool underFire;   // a shot along the starting view first: every enemy hears it and fires back
    int zombies;      // living zombies of a wave
};
void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() /
           ((kWindow ? "vantage-steady-window-" : "vantage-steady-frame-") + std::to_string(::getpid()));
}

class SteadyFrame : public ::testing::TestWithParam<SteadyCase> {
protected:
    static void SetUpTestSuite() {
        // The window is small: the driver's work per frame is not what is measured.
        game = vantage::testing::StartWholeGame(
                   DataDir(), {{"isTutorial", "int", "1"}, {"selected_Weapon", "int", "1"}, {"active_Level", "int", "1"}},
                   kWindow)
                   .release();
    }
    static void TearDownTestSuite() { vantage::testing::StopWholeGame(game, DataDir()); }

    static void Start(const SteadyCase& c) {
        Game& g = *game;
        if (c.zombies > 0) {
            StartWave(g, c.zombies);
        } else {
            g.GetStore().SetInt("active_Level", c.level);
            g.Scenes().LoadSceneNow(c.scene);
        }
        for (int i = 0; i < kWarmFrames; ++i) g.Step();
        // A renderer makes its materials when it is first drawn, which in the short windowed run
        // may fall in the measured frames for a car that has not yet come into view: made now.
        for (Renderer* r : Renderer::All()) r->SharedMaterials();
        // The player survives the return fire: the frames measured stay play, not a failed
        // mission's screens.
        if (c.underFire) vantage::testing::DrawFire(g, kWarmFrames);
    }

    static inline Game* game = nullptr;
};

TEST_P(SteadyFrame, AllocatesNothing) {
    const SteadyCase& c = GetParam();
    ASSERT_NE(game, nullptr);
    Start(c);
    const World& world = game->GetRuntime().GetWorld();
    HeapProbe::Watch();
    HeapProbe::CountOnlyProgram(kWindow);
    HeapProbe::StartRecording();
    int allocating = 0, turnover = 0;
    int64_t most = 0, total = 0;
    bool changedBefore = false;
    for (int i = 0; i < kSteadyFrames; ++i) {
        const int64_t before = HeapProbe::Count();
        const int mark = HeapProbe::Recorded();
        const uint64_t objects = world.ObjectTurnover();
        game->Step();
        const int64_t made = HeapProbe::Count() - before;
        // Under fire, a frame in which a bullet is fired or goes builds or tears down an object,
        // and the physics step of the next frame builds the new bullet's body: those may
        // allocate. Every other frame may not.
        const bool changed = world.ObjectTurnover() != objects;
        const bool building = changed || changedBefore;
        changedBefore = changed;
        if (c.underFire && building) {
            ++turnover;
            HeapProbe::ForgetSince(mark);
            continue;
        }
        if (made > 0) ++allocating;
        most = std::max(most, made);
        total += made;
    }
    HeapProbe::StopRecording();
    HeapProbe::CountOnlyProgram(false);
    EXPECT_LE(turnover, kSteadyFrames / 4) << "too few steady frames to judge";
    EXPECT_EQ(allocating, 0) << allocating << " of " << kSteadyFrames - turnover << " steady frames allocated ("
                             << total << " allocations, at most " << most << " in one frame); where:\n"
                             << HeapProbe::Report(std::getenv("SITES") ? std::atoi(std::getenv("SITES")) : 12);
}

const SteadyCase kCases[] = {
    {"sniper_level_1", "Sniper_Mode", 1, false, 0},
    {"sniper_level_20", "Sniper_Mode", 20, false, 0},
#ifndef STEADY_IN_WINDOW  // what firing adds is game logic, which the headless build covers
    {"sniper_level_20_under_fire", "Sniper_Mode", 20, true, 0},
#endif
    {"zombie_wave_20_alive", "ZombieMode", 0, false, 20},
    {"main_menu", "MainMenu", 0, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame, ::testing::ValuesIn(kCases), vantage::test::CaseName());

}  // namespace
}  // namespace vantage::app
