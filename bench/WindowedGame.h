#pragma once
// The game in a real 1280 x 720 window for the render benchmarks, started once per program in
// `scene` with vsync off, and the frame that only clears and swaps: the ceiling every figure is
// read beside. Needs a display (Xvfb with Mesa's software renderer is the reference).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/ClearAndSwap.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace vantage::app {

/// The program's game, made on first call; `program` names the benchmark in its temporary data
/// folder and in the message when no display opens.
inline Game& WindowedGame(const char* program, const char* scene, std::vector<PrefSetting> prefs = {}) {
    static Game* game = [&] {
        Options o;
        o.scene = scene;
        o.frames = 1;
        o.seed = 1;
        o.frameTime = 1.0f / 60;
        o.width = 1280;
        o.height = 720;
        o.dataDir = (std::filesystem::temp_directory_path() /
                     (std::string("vantage-") + program + "-" + std::to_string(::getpid())))
                        .string();
        o.prefs = std::move(prefs);
        auto* g = new Game(o);
        if (int code = g->Run(); code != 0) {
            std::fprintf(stderr, "%s needs a display (exit %d)\n", program, code);
            std::exit(1);
        }
        if (Window* w = RenderSystem::Current()->GetWindow()) w->SetVsync(false);
        RenderSystem::Current()->SkipUnchangedFrames(false);  // every frame measured is drawn
        return g;
    }();
    return *game;
}

/// The ceiling: the game's window cleared and swapped, nothing else. Call after the game exists.
inline void ClearAndSwap(benchmark::State& state) { vantage::ClearAndSwap(state, *RenderSystem::Current()->GetWindow()); }

}  // namespace vantage::app
