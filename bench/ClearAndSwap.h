#pragma once
// The ceiling every render figure is read beside: a frame that only clears the 1280 x 720 window
// and swaps it, counted in frames per second.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include "engine/render/Window.h"

namespace vantage {

inline void ClearAndSwap(benchmark::State& state, Window& window) {
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 1280, 720);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Swap();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace vantage
