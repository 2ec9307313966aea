// The sniper mission with its real content, headless (no drawing, no sound device), as the game
// runs it: one frame of a level (characters, paths, patrols, return fire, physics, animation,
// the camera rig, the HUD's logic), and loading the scene "Sniper_Mode". Run it on one core:
//   taskset -c 0 build/bench/bench_sniper
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/kit/KitScripting.h"
#include "engine/store/Store.h"
#include "tests/common/HeapProbe.h"

namespace vantage::app {
namespace {

constexpr float kFrame = 1.0f / 60;

/// One program for the whole run: the mission started once, then reloaded per case.
Game& TheGame() {
    static Game* game = [] {
        Options o;
        o.headless = true;
        o.scene = "Sniper_Mode";
        o.frames = 1;
        o.seed = 1;
        o.frameTime = kFrame;
        o.dataDir = (std::filesystem::temp_directory_path() / ("vantage-bench-sniper-" + std::to_string(::getpid())))
                        .string();
        o.prefs = {{"isTutorial", "int", "1"}, {"selected_Weapon", "int", "1"}, {"active_Level", "int", "1"}};
        auto* g = new Game(o);
        if (int code = g->Run(); code != 0) {
            std::fprintf(stderr, "bench_sniper: the mission did not start (exit %d)\n", code);
            std::exit(1);
        }
        return g;
    }();
    return *game;
}

/// Level `level` freshly loaded and run for two seconds, so that everyone has started walking.
void StartLevel(int level, bool underFire) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", level);
    g.Scenes().LoadSceneNow("Sniper_Mode");
    for (int i = 0; i < 120; ++i) g.Step();
    if (underFire) {  // a shot along the starting view: every enemy hears it, the riflemen fire back
        kit_script::Fire();
        for (int i = 0; i < 60; ++i) g.Step();
    }
}

/// One frame of a level: Arg 0 the level, Arg 1 whether a shot has alerted it. "allocs" counts
/// the heap allocations of the game's thread per frame (malloc and its kin, C++ and C alike):
/// none in a steady frame; under fire, the bullets fired and gone take theirs.
void BM_MissionFrame(benchmark::State& state) {
    StartLevel(int(state.range(0)), state.range(1) != 0);
    Game& g = TheGame();
    testing::HeapProbe::Watch();
    const int64_t before = testing::HeapProbe::Count();
    for (auto _ : state) g.Step();
    const int64_t made = testing::HeapProbe::Count() - before;
    state.counters["allocs"] = benchmark::Counter(double(made) / double(state.iterations()));
}
// 20, 18 and 13 hold the most people (20 the most enemies), 1 the fewest.
BENCHMARK(BM_MissionFrame)
    ->Args({1, 0})
    ->Args({13, 0})
    ->Args({18, 0})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({18, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);  // 50 s of play: well inside the countdown

/// Loading the scene: the file read and built, every object awake (the frame after it, which
/// clears the scene it replaced and starts the new one, is left out).
void BM_LoadScene(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", 18);
    for (auto _ : state) {
        g.Scenes().LoadSceneNow("Sniper_Mode");
        state.PauseTiming();
        g.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// Loading the scene and its first frame, in which the level is set up and everything starts.
void BM_LoadSceneAndStart(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", 18);
    for (auto _ : state) {
        g.Scenes().LoadSceneNow("Sniper_Mode");
        g.Step();
    }
}
BENCHMARK(BM_LoadSceneAndStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
