// The daily mission and the shooting range with their real content, headless (no drawing, no
// sound device), beside the sniper mission's busiest level in the same run: one frame of play and
// loading each scene. Run it on one core:
//   taskset -c 0 build/bench/bench_modes
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/store/Store.h"

namespace vantage::app {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBusiestLevel = 18;  // the sniper level with the most people

Game& TheGame() {
    static Game* game = [] {
        Options o;
        o.headless = true;
        o.scene = "DailyMission";
        o.frames = 1;
        o.seed = 1;
        o.frameTime = kFrame;
        o.dataDir = (std::filesystem::temp_directory_path() / ("vantage-bench-modes-" + std::to_string(::getpid())))
                        .string();
        o.prefs = {{"isTutorial", "int", "1"}, {"selected_Weapon", "int", "1"}, {"dailyMissionCounter", "int", "1"}};
        auto* g = new Game(o);
        if (int code = g->Run(); code != 0) {
            std::fprintf(stderr, "bench_modes: the daily mission did not start (exit %d)\n", code);
            std::exit(1);
        }
        return g;
    }();
    return *game;
}

/// The scene loaded with `key` = `value` and run for two seconds, so that everything moves.
void Start(const char* scene, const char* key, int value) {
    Game& g = TheGame();
    g.GetStore().SetInt(key, value);
    g.Scenes().LoadSceneNow(scene);
    for (int i = 0; i < 120; ++i) g.Step();
}

/// One daily mission frame: Arg 0 the counter (1..5 choose the layouts).
void BM_DailyFrame(benchmark::State& state) {
    Start("DailyMission", "dailyMissionCounter", int(state.range(0)));
    for (auto _ : state) TheGame().Step();
}
BENCHMARK(BM_DailyFrame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// One range frame: Arg 0 the layout (2 and 3 ride rails).
void BM_RangeFrame(benchmark::State& state) {
    Start("ShootingRange", "activeLevel_ShootingRange", int(state.range(0)));
    for (auto _ : state) TheGame().Step();
}
BENCHMARK(BM_RangeFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// The same measure of the sniper mission's busiest level, for comparison in one run.
void BM_SniperBusiestFrame(benchmark::State& state) {
    Start("Sniper_Mode", "active_Level", kBusiestLevel);
    for (auto _ : state) TheGame().Step();
}
BENCHMARK(BM_SniperBusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// Loading a scene: the file read and built, every object awake (the frame after it is left out).
void BM_LoadScene(benchmark::State& state, const char* scene) {
    Game& g = TheGame();
    for (auto _ : state) {
        g.Scenes().LoadSceneNow(scene);
        state.PauseTiming();
        g.Step();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_LoadScene, DailyMission, "DailyMission")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_LoadScene, ShootingRange, "ShootingRange")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_LoadScene, Sniper_Mode, "Sniper_Mode")->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
