// Cost of one physics step with 30 ragdoll-sized sets of 11 jointed bodies (the bone colliders,
// masses and joint limits the game's rigs use), simulated and kinematic.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "tests/physics/RagdollRig.h"

namespace {

using namespace vantage;
using vantage::test::BuildRagdollRig;
using vantage::test::RagdollRig;

constexpr float kStep = 0.02f;
constexpr int kRigs = 30;

/// A street with 30 rigs standing on it in a 6 x 5 grid, 2 m apart.
struct Crowd {
    Runtime runtime;
    PhysicsSystem physics;
    std::vector<RagdollRig> rigs;

    Crowd() {
        runtime.GetClock().fixedDeltaTime = kStep;
        runtime.AddSystem(&physics);
        World& w = runtime.GetWorld();
        GameObject* ground = w.CreateObject("Street");
        ground->transform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vec3(60, 1, 60);
        for (int i = 0; i < kRigs; ++i) rigs.push_back(BuildRagdollRig(w, Vec3((i % 6) * 2.0f - 5, 0, (i / 6) * 2.0f - 4)));
        runtime.Frame(kStep);  // bodies and joints are built
    }
    void LetGo() {
        for (RagdollRig& r : rigs) r.LetGo();
    }
};

// Ragdolls falling and tumbling: each run of 75 steps (1.5 s) starts from a fresh crowd let go
// at once, the way the last enemies of a mission fall.
void BM_StepDynamicRagdolls(benchmark::State& state) {
    std::unique_ptr<Crowd> crowd;
    int step = 0;
    for (auto _ : state) {
        if (step % 75 == 0) {
            state.PauseTiming();
            crowd.reset();
            crowd = std::make_unique<Crowd>();
            crowd->LetGo();
            state.ResumeTiming();
        }
        crowd->runtime.Frame(kStep);
        ++step;
    }
    state.counters["bodies"] = kRigs * 11;
}
BENCHMARK(BM_StepDynamicRagdolls)->Unit(benchmark::kMicrosecond);

// The same crowd after it has come to rest (bodies asleep).
void BM_StepSettledRagdolls(benchmark::State& state) {
    Crowd crowd;
    crowd.LetGo();
    crowd.runtime.RunFrames(400, kStep);
    for (auto _ : state) crowd.runtime.Frame(kStep);
}
BENCHMARK(BM_StepSettledRagdolls)->Unit(benchmark::kMicrosecond);

// Every rig kinematic and animated: each step moves every rig's root, so all 330 bodies follow
// their transforms.
void BM_StepKinematicAnimated(benchmark::State& state) {
    Crowd crowd;
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        for (RagdollRig& r : crowd.rigs) {
            Transform& tr = r.root->transform();
            tr.SetLocalEulerAngles(Vec3(0, 20 * std::sin(t), 0));
            tr.Translate(Vec3(0, 0, 0.01f), Space::World);
        }
        crowd.runtime.Frame(kStep);
    }
}
BENCHMARK(BM_StepKinematicAnimated)->Unit(benchmark::kMicrosecond);

// Every rig kinematic and standing still.
void BM_StepKinematicStill(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.runtime.Frame(kStep);
}
BENCHMARK(BM_StepKinematicStill)->Unit(benchmark::kMicrosecond);

// A shot through the crowd: the nearest body part along a ray across all 30 rigs.
void BM_RaycastThroughCrowd(benchmark::State& state) {
    Crowd crowd;
    int hits = 0;
    for (auto _ : state) {
        auto hit = Physics::Raycast(Vec3(-8, 1.3f, -4), Vec3(1, 0, 0), 100, layers::kAll);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hits > 0;
}
BENCHMARK(BM_RaycastThroughCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
