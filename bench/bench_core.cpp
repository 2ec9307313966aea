// Frame overhead of the component loop: 10,000 active components whose Update does nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

using namespace vantage;

namespace {
// Both benchmarks put one component on each object of a local Runtime and time whole calls to
// Frame, leaving the creation of the objects outside the measured loop.
struct Idle : Component {
    void Update() override { benchmark::ClobberMemory(); }
};

struct Waiter : Component {
    Routine Loop() {
        // Routines started together with equal waits come due together: at 1/60 s a frame that is
        // about one frame in 30, and the others measure only the waiting.
        for (;;) co_await WaitSeconds(0.5f);
    }
};
}  // namespace

static void BM_FrameWithIdleComponents(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) runtime.GetWorld().CreateObject("o")->AddComponent<Idle>();
    // An untimed first frame keeps any start-up work out of the figure.
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        auto* w = runtime.GetWorld().CreateObject("o")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
