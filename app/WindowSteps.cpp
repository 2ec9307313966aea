// Script steps about the window: its size, whether the widgets fit it, and how many frames it
// draws (a still screen is not drawn again).
#include <fmt/format.h>

#include <iostream>

#include "app/Game.h"
#include "app/NumberArgs.h"
#include "app/ScriptSteps.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/UiSystem.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

// The window and drawn-frames commands run game frames inside the step itself, so game time moves
// on before they return; the layout check runs none.
void AddWindowSteps(ScriptRunner& r) {
    r.AddCommand("window", {2, 2, "window WIDTH HEIGHT", [](Game& g, const ScriptStep& s) -> Outcome {
        int w = 0, h = 0;
        // stoi throws both for text that does not start with a number and for one too large for an
        // int, and either ends as a bad step.
        try {
            w = std::stoi(s.args[0]);
            h = std::stoi(s.args[1]);
        } catch (...) {
            return {Outcome::BadStep, "not a size"};
        }
        if (w < 320 || h < 200) return {Outcome::BadStep, "a window is at least 320 x 200"};
        RenderSystem* render = RenderSystem::Current();
        if (!render) return {Outcome::CheckFailed, "nothing draws"};
        // A real window is asked to change and may refuse; the null backend has no window and
        // simply takes the size. With neither, nothing is resized and the comparison at the end
        // decides.
        if (Window* window = render->GetWindow()) {
            if (!window->SetMode(WindowMode::Windowed, {w, h})) return {Outcome::CheckFailed, "the window refused the size"};
        } else if (auto* null = dynamic_cast<NullBackend*>(&render->Backend())) {
            null->SetSize(w, h);
        }
        // The window system takes a moment to hand the new size over.
        for (int i = 0; i < 3; ++i) g.Step();
        int dw = 0, dh = 0;
        // The size actually drawn can differ from the one asked for, so it is read back and given
        // to the widgets and the input, which must agree on where things are. One more frame then
        // runs with it before the result is judged.
        render->Backend().DrawableSize(dw, dh);
        if (UiSystem* ui = UiSystem::Find()) ui->SetScreenSize(dw, dh);
        if (auto* input = Runtime::Get().FindSystem<InputSystem>()) input->SetScreenSize(dw, dh);
        g.Step();
        if (dw != w || dh != h) return {Outcome::CheckFailed, fmt::format("the window is {} x {}", dw, dh)};
        return {};
    }});
    r.AddCommand("expect-drawn-frames", {3, 3, "expect-drawn-frames <|>|= N FRAMES", [](Game& g, const ScriptStep& s) -> Outcome {
        const std::string& op = s.args[0];
        const auto want = ParseWhole(s.args[1], 0, kMaxFrames);
        const auto frames = ParseWhole(s.args[2], 0, kMaxFrames);
        // All three arguments are checked before any frame runs, so a bad step leaves the game
        // where it was.
        if ((op != "<" && op != ">" && op != "=") || !want || !frames)
            return {Outcome::BadStep, "expect-drawn-frames <|>|= N FRAMES, counts " + WholeRange(0, kMaxFrames)};
        RenderSystem* render = RenderSystem::Current();
        const int64_t before = render ? render->FramesDrawn() : 0;
        // The frames run even when nothing is drawn, so a script moves on by the same amount
        // either way. Failed content ends the loop early.
        for (long long i = 0; i < *frames && g.ContentFailure().empty(); ++i) g.Step();
        if (!render || render->Headless()) {
            std::cout << "expect-drawn-frames skipped: nothing is drawn headless\n";
            return {};
        }
        const long long drawn = render->FramesDrawn() - before;
        // With "< 5 60", up to 60 frames run and the check holds if at most 4 of them were drawn.
        const bool holds = op == "<" ? drawn < *want : op == ">" ? drawn > *want : drawn == *want;
        if (holds) return {};
        return {Outcome::CheckFailed, fmt::format("{} of the {} frames were drawn", drawn, *frames)};
    }});
    r.AddCommand("check-layout", {0, 0, "check-layout", [](Game&, const ScriptStep&) -> Outcome {
        UiSystem* ui = UiSystem::Find();
        if (!ui) return {Outcome::CheckFailed, "no widgets"};
        // Built on the first use and kept for later checks.
        static const FontMeasure measure;
        // The nodes are checked as laid out now, so the layout has to come before they are read.
        ui->Layout();
        const auto problems = CheckLayout(ui->Nodes(), float(ui->ScreenWidth()), float(ui->ScreenHeight()),
                                          [](std::string_view t, bool b, float p) { return measure(t, b, p); });
        if (problems.empty()) return {};
        std::string text = fmt::format("{} widget(s) do not fit {} x {}:", problems.size(), ui->ScreenWidth(), ui->ScreenHeight());
        // The heading gives the full count but only the first 25 are listed: 40 problems give "40
        // widget(s)" and 25 lines.
        for (size_t i = 0; i < problems.size() && i < 25; ++i) text += "\n  " + problems[i];
        return {Outcome::CheckFailed, text};
    }});
}

}  // namespace vantage::app
