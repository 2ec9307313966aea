// Frames per second of the zombie wave with 20 living zombies in a 1280 x 720 window at quality
// 0, beside a frame that only clears and swaps, in the same run. Run it under a display with
// Mesa's software renderer on two cores:
//   xvfb-run -a -s "-screen 0 1280x720x24" env LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_zombie_render
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "bench/BenchFiring.h"
#include "bench/WindowedGame.h"
#include "bench/ZombieBenchWave.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace vantage::app {
namespace {

Game& TheGame() { return WindowedGame("bench_zombie_render", "ZombieMode"); }

void BM_ClearAndSwap(benchmark::State& state) {
    TheGame();
    ClearAndSwap(state);
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

/// A whole frame at quality 0 with Arg 0 living zombies.
void BM_WaveFrame(benchmark::State& state) {
    Game& g = TheGame();
    QualitySettings::SetQualityLevel(0);
    StartWave(g, int(state.range(0)));
    for (auto _ : state) g.Step();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["living"] = LivingZombies();
    const FrameStats& stats = RenderSystem::Current()->LastFrameStats();
    state.counters["drawn"] = stats.instances;
    state.counters["batches"] = stats.batches;
}
BENCHMARK(BM_WaveFrame)->ArgName("zombies")->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

/// The wave looking at the yard's floor a few metres ahead, Arg 1 = 1 while the player fires as
/// fast as the rifle allows: the flash and its light, smoke, shells, dust and holes alive (a
/// zombie that walks into a shot falls and bleeds, so `living` may end below the start); 0 the
/// same view without shots.
void BM_WaveFrameFiring(benchmark::State& state) {
    Game& g = TheGame();
    QualitySettings::SetQualityLevel(0);
    StartWave(g, int(state.range(0)));
    BenchFiring firing(0, -14, state.range(1) != 0);
    firing.WarmUp(g, 120);  // a few shots' effects alive before the clock starts
    for (auto _ : state) firing.Frame(g);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["living"] = LivingZombies();
    firing.Report(state);
}
BENCHMARK(BM_WaveFrameFiring)->ArgNames({"zombies", "firing"})->Args({20, 0})->Args({20, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
