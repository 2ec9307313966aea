// Frames per second of the daily mission and the shooting range in a 1280 x 720 window at
// quality 0, beside the sniper mission's busiest level and a frame that only clears and swaps,
// all in the same run. Run it under a display with Mesa's software renderer on two cores:
//   xvfb-run -a -s "-screen 0 1280x720x24" env LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_modes_render
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/WindowedGame.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/store/Store.h"

namespace vantage::app {
namespace {

constexpr int kBusiestLevel = 20;  // the sniper level with the most drawn objects

Game& TheGame() { return WindowedGame("bench_modes_render", "DailyMission", {{"isTutorial", "int", "1"}, {"selected_Weapon", "int", "1"}}); }

void BM_ClearAndSwap(benchmark::State& state) {
    TheGame();
    ClearAndSwap(state);
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

/// A whole frame at quality 0 of `scene` started with `key` = Arg 0.
void BM_Frame(benchmark::State& state, const char* scene, const char* key) {
    Game& g = TheGame();
    g.GetStore().SetInt(key, int(state.range(0)));
    g.Scenes().LoadSceneNow(scene);
    for (int i = 0; i < 60; ++i) g.Step();
    QualitySettings::SetQualityLevel(0);
    for (int i = 0; i < 30; ++i) g.Step();
    for (auto _ : state) g.Step();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const FrameStats& stats = RenderSystem::Current()->LastFrameStats();
    state.counters["drawn"] = stats.instances;
    state.counters["batches"] = stats.batches;
    state.counters["views"] = stats.views;
}
BENCHMARK_CAPTURE(BM_Frame, DailyMission, "DailyMission", "dailyMissionCounter")
    ->ArgName("counter")->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, ShootingRange, "ShootingRange", "activeLevel_ShootingRange")
    ->ArgName("layout")->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, SniperBusiest, "Sniper_Mode", "active_Level")
    ->ArgName("level")->Arg(kBusiestLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
