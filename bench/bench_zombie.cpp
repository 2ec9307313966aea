// The zombie wave headless (no drawing, no sound device): one frame of play with 20 living zombies
// flickered in and coming for the player, beside the same frame with none and the scene's load.
// Run it on one core:
//   taskset -c 0 build/bench/bench_zombie
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "bench/ZombieBenchWave.h"
#include "tests/common/HeapProbe.h"

namespace vantage::app {
namespace {

Game& TheGame() {
    static Game* game = [] {
        Options o;
        o.headless = true;
        o.scene = "ZombieMode";
        o.frames = 1;
        o.seed = 1;
        o.frameTime = 1.0f / 60;
        o.dataDir = (std::filesystem::temp_directory_path() / ("vantage-bench-zombie-" + std::to_string(::getpid())))
                        .string();
        auto* g = new Game(o);
        if (int code = g->Run(); code != 0) {
            std::fprintf(stderr, "bench_zombie: the zombie mode did not start (exit %d)\n", code);
            std::exit(1);
        }
        return g;
    }();
    return *game;
}

/// One frame with Arg 0 living zombies; "allocs" the heap allocations of the game's thread per
/// frame, none once the wave is steady.
void BM_WaveFrame(benchmark::State& state) {
    StartWave(TheGame(), int(state.range(0)));
    testing::HeapProbe::Watch();
    const int64_t before = testing::HeapProbe::Count();
    for (auto _ : state) TheGame().Step();
    const int64_t made = testing::HeapProbe::Count() - before;
    state.counters["living"] = LivingZombies();
    state.counters["allocs"] = benchmark::Counter(double(made) / double(state.iterations()));
}
BENCHMARK(BM_WaveFrame)->ArgName("zombies")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_LoadZombieMode(benchmark::State& state) {
    Game& g = TheGame();
    for (auto _ : state) {
        g.Scenes().LoadSceneNow("ZombieMode");
        state.PauseTiming();
        g.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadZombieMode)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
