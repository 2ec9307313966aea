// Frames per second at 1280 × 720 in a real window (run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render
// with Mesa's software renderer). Beside the scenes it measures the ceiling: a frame that only
// clears and swaps.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/ClearAndSwap.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace vantage {
namespace {

struct Stage {
    Runtime runtime;
    std::unique_ptr<RenderSystem> render;
};

Stage& TheStage() {
    static Stage* stage = [] {
        auto* s = new Stage();
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.resizable = false;
        std::string error;
        s->render = CreateRenderSystem(false, o, &error);
        if (!s->render) {
            std::fprintf(stderr, "bench_render needs a display (%s)\n", error.c_str());
            std::exit(1);
        }
        s->runtime.AddSystem(s->render.get());
        return s;
    }();
    return *stage;
}

void ReportFps(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

/// The ceiling: clear the window and swap, nothing else.
void BM_ClearAndSwap(benchmark::State& state) { ClearAndSwap(state, *TheStage().render->GetWindow()); }
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

/// A street of ~1000 lit boxes (buildings with a few window rows each) on a ground plane, with
/// sun, fog and sky, seen from a sniper's vantage point.
void BuildCity(World& w) {
    GameObject* settings = w.CreateObject("RenderSettings");
    auto* s = settings->AddComponent<RenderSettings>();
    s->fog = true;
    s->fogDensity = 0.006f;
    settings->SetActive(false);
    settings->SetActive(true);

    GameObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 22, -30});
    cam->transform().SetEulerAngles({18, 0, 0});
    cam->AddComponent<Camera>()->farClip = 600;

    GameObject* sun = w.CreateObject("Sun");
    sun->transform().SetEulerAngles({45, 35, 0});
    sun->AddComponent<Light>();

    GameObject* ground = w.CreateObject("Ground");
    ground->transform().SetLocalScale({40, 1, 40});
    auto* g = ground->AddComponent<MeshRenderer>();
    g->mesh = "Plane";
    g->color = {0.35f, 0.36f, 0.34f, 1};
    g->castShadows = false;  // nothing lies under the ground

    Random::Seed(7);
    int made = 0;
    for (int row = 0; row < 20 && made < 1000; ++row)
        for (int side = -1; side <= 1; side += 2)
            for (int col = 0; col < 5 && made < 1000; ++col) {
                // A building: a body and window strips (four boxes each side of the street).
                const float x = float(side) * (9 + float(col) * 9);
                const float z = float(row) * 9;
                const float h = 6 + Random::Range(0, 18);
                auto box = [&](const Vec3& at, const Vec3& size, Color c) {
                    GameObject* o = w.CreateObject("Block");
                    o->transform().SetPosition(at);
                    o->transform().SetLocalScale(size);
                    auto* r = o->AddComponent<MeshRenderer>();
                    r->mesh = "Box";
                    r->color = c;
                    ++made;
                };
                const float shade = 0.55f + 0.3f * Random::Value();
                box({x, h * 0.5f, z}, {7, h, 7}, {shade, shade * 0.92f, shade * 0.85f, 1});
                for (int floor = 1; floor < 10 && made < 1000; ++floor) {
                    const float y = float(floor) * 2.2f;
                    if (y > h - 1) break;
                    box({x, y, z - 3.55f}, {5.5f, 0.9f, 0.2f}, {0.2f, 0.28f, 0.38f, 1});
                }
            }
    while (made < 1000) {  // fill up with crates on the street
        GameObject* o = w.CreateObject("Crate");
        o->transform().SetPosition({Random::Range(-3, 3), 0.5f, Random::Range(0, 170)});
        o->AddComponent<MeshRenderer>()->mesh = "Box";
        ++made;
    }
}

/// 1000 unit boxes on a 40 × 25 grid, three units apart, with sun, sky and ground: many small
/// objects rather than a screen full of walls.
void BuildGrid(World& w) {
    GameObject* cam = w.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 12, -20});
    cam->transform().SetEulerAngles({25, 0, 0});
    cam->AddComponent<Camera>()->farClip = 300;
    GameObject* sun = w.CreateObject("Sun");
    sun->transform().SetEulerAngles({45, 35, 0});
    sun->AddComponent<Light>();
    GameObject* ground = w.CreateObject("Ground");
    ground->transform().SetLocalScale({20, 1, 20});
    auto* g = ground->AddComponent<MeshRenderer>();
    g->mesh = "Plane";
    g->castShadows = false;
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = w.CreateObject("Box");
        o->transform().SetPosition({float(i % 40) * 3 - 58.5f, 0.5f, float(i / 40) * 3});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = "Box";
        r->color = {0.3f + 0.7f * float(i % 7) / 7, 0.5f, 0.9f - 0.6f * float(i % 5) / 5, 1};
    }
}

enum class Scene { SkyOnly, City, Grid };

void BM_Frame(benchmark::State& state, Scene scene) {
    Stage& stage = TheStage();
    World& w = stage.runtime.GetWorld();
    w.Clear();
    if (scene == Scene::City) {
        BuildCity(w);
    } else if (scene == Scene::Grid) {
        BuildGrid(w);
    } else {
        GameObject* cam = w.CreateObject("Main Camera");
        cam->AddComponent<Camera>();
    }
    QualitySettings::SetQualityLevel(int(state.range(0)));
    stage.runtime.Frame(1.0f / 60);  // uploads
    for (auto _ : state) stage.runtime.Frame(1.0f / 60);
    ReportFps(state);
    const FrameStats& s = stage.render->LastFrameStats();
    state.counters["drawn"] = s.instances;
    state.counters["batches"] = s.batches;
    state.counters["casterBatches"] = s.shadowBatches;
}

// The argument is the quality level.
void BM_SkyOnly(benchmark::State& state) { BM_Frame(state, Scene::SkyOnly); }
void BM_City1000Boxes(benchmark::State& state) { BM_Frame(state, Scene::City); }
void BM_Grid1000Boxes(benchmark::State& state) { BM_Frame(state, Scene::Grid); }
BENCHMARK(BM_SkyOnly)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_City1000Boxes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Grid1000Boxes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace vantage

BENCHMARK_MAIN();
