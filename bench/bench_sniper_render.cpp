// Frames per second of the sniper mission with its real content in a 1280 x 720 window, as a
// player sees it (the city, the level's people, the HUD), at each quality level, with the scope
// down and up, beside the ceiling of a frame that only clears and swaps. Run it under a display
// with Mesa's software renderer on two cores:
//   xvfb-run -a -s "-screen 0 1280x720x24" env LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_sniper_render
// The whole-frame figures' CPU column is the process's, the renderer's threads included: on a
// machine shared with other work it moves less than the wall clock, so it tells a change apart
// from the neighbours' load.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/BenchFiring.h"
#include "bench/WindowedGame.h"
#include "engine/kit/KitScripting.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/store/Store.h"
#include "tests/common/HeapProbe.h"

namespace vantage::app {
namespace {

/// The busiest level: the most people and the most drawn objects.
constexpr int kBusiestLevel = 20;
const char* const kScopeTarget = "Level20/Enemies/T1/Hips/Spine/Spine1/Spine2/Neck/Head";

Game& TheGame() {
    return WindowedGame("bench_sniper_render", "Sniper_Mode",
                        {{"isTutorial", "int", "1"},
                         {"selected_Weapon", "int", "1"},
                         {"active_Level", "int", std::to_string(kBusiestLevel)}});
}

void ReportFps(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const FrameStats& s = RenderSystem::Current()->LastFrameStats();
    state.counters["drawn"] = s.instances;
    state.counters["batches"] = s.batches;
    state.counters["skinned"] = s.skinned;  // people: one draw per material of each one seen
}


void BM_ClearAndSwap(benchmark::State& state) {
    TheGame();
    ClearAndSwap(state);
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

/// A whole frame of the busiest level: Arg 0 the quality level, Arg 1 the scope up.
void BM_MissionFrame(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", kBusiestLevel);
    g.Scenes().LoadSceneNow("Sniper_Mode");
    for (int i = 0; i < 60; ++i) g.Step();
    QualitySettings::SetQualityLevel(int(state.range(0)));
    if (state.range(1)) {
        kit_script::AimAt(kScopeTarget);
        kit_script::SetZoom(true);
    }
    for (int i = 0; i < 30; ++i) g.Step();  // the quality's targets made, the scope up
    for (auto _ : state) g.Step();
    ReportFps(state);
}
BENCHMARK(BM_MissionFrame)
    ->ArgNames({"quality", "scope"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

/// The busiest level's frame looking into the street below the vantage point, Arg 1 = 1 while the
/// player fires as fast as the rifle allows: the flash and its light, smoke, shells, dust and
/// holes alive; 0 the same view without shots, to read them beside. Arg 0 the quality level.
void BM_MissionFrameFiring(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", kBusiestLevel);
    g.Scenes().LoadSceneNow("Sniper_Mode");
    for (int i = 0; i < 60; ++i) g.Step();
    QualitySettings::SetQualityLevel(int(state.range(0)));
    BenchFiring firing(0, -6, state.range(1) != 0);
    firing.WarmUp(g, 120);  // a few shots' effects alive before the clock starts
    for (auto _ : state) firing.Frame(g);
    ReportFps(state);
    firing.Report(state);
}
BENCHMARK(BM_MissionFrameFiring)
    ->ArgNames({"quality", "firing"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

/// Level 1 at quality 0 and 1: what the sun's shadows cost while two guards and the traffic move
/// under a city that stands still.
void BM_FirstLevelFrame(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", 1);
    g.Scenes().LoadSceneNow("Sniper_Mode");
    QualitySettings::SetQualityLevel(int(state.range(0)));
    for (int i = 0; i < 90; ++i) g.Step();  // the still casters settle into their own layer
    for (auto _ : state) g.Step();
    ReportFps(state);
}
BENCHMARK(BM_FirstLevelFrame)->ArgNames({"quality"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);

/// Heap allocations of the game's thread per steady frame in the window, Arg 0 the level, at
/// quality 0: "allocs" all of them, "allocs_program" those the game's own code asks for (the
/// rest are the GL driver's and the window system's, inside their calls).
void BM_SteadyFrameAllocations(benchmark::State& state) {
    Game& g = TheGame();
    g.GetStore().SetInt("active_Level", int(state.range(0)));
    g.Scenes().LoadSceneNow("Sniper_Mode");
    QualitySettings::SetQualityLevel(0);
    for (int i = 0; i < 600; ++i) g.Step();  // everyone walks; meshes, labels and pools are ready
    // Materials are made at a renderer's first sight: the cars not yet seen, now.
    for (Renderer* r : Renderer::All()) r->SharedMaterials();
    constexpr int kFrames = 120;
    int64_t all = 0, program = 0;
    for (auto _ : state) {
        testing::HeapProbe::Watch();
        int64_t before = testing::HeapProbe::Count();
        for (int i = 0; i < kFrames; ++i) g.Step();
        all = testing::HeapProbe::Count() - before;
        testing::HeapProbe::CountOnlyProgram(true);
        before = testing::HeapProbe::Count();
        for (int i = 0; i < kFrames; ++i) g.Step();
        program = testing::HeapProbe::Count() - before;
        testing::HeapProbe::CountOnlyProgram(false);
    }
    state.counters["allocs"] = double(all) / kFrames;
    state.counters["allocs_program"] = double(program) / kFrames;
}
BENCHMARK(BM_SteadyFrameAllocations)->ArgName("level")->Arg(1)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantage::app

BENCHMARK_MAIN();
