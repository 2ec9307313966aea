#include "app/Game.h"
#include "app/ScriptSteps.h"
#include "engine/core/Core.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

void AddInputSteps(ScriptRunner& r) {
    auto scripted = []() -> ScriptedInput* {
        InputSystem* input = InputSystem::Current();
        return input ? &input->Scripted() : nullptr;
    };
    auto key = [](const std::string& name, Key& out) {
        auto k = ParseKey(name);
        if (k) out = *k;
        return bool(k);
    };
    auto count = [](const std::string& text, int& out) {
        try {
            out = std::stoi(text);
            return out > 0;
        } catch (...) {
            return false;
        }
    };
    r.AddCommand("press", {1, 1, "press KEY", [=](Game&, const ScriptStep& s) -> Outcome {
        Key k;
        if (!key(s.args[0], k)) return {Outcome::BadStep, "unknown key \"" + s.args[0] + "\""};
        if (ScriptedInput* in = scripted()) in->PressKey(k);
        return {};
    }});
    r.AddCommand("release", {1, 1, "release KEY", [=](Game&, const ScriptStep& s) -> Outcome {
        Key k;
        if (!key(s.args[0], k)) return {Outcome::BadStep, "unknown key \"" + s.args[0] + "\""};
        if (ScriptedInput* in = scripted()) in->ReleaseKey(k);
        return {};
    }});
    r.AddCommand("hold", {2, 2, "hold KEY FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        Key k;
        int frames;
        if (!key(s.args[0], k)) return {Outcome::BadStep, "unknown key \"" + s.args[0] + "\""};
        if (!count(s.args[1], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->HoldKey(k, frames);
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("look", {2, 3, "look DX DY [FRAMES]", [=](Game& g, const ScriptStep& s) -> Outcome {
        float dx, dy;
        int frames = 1;
        try {
            dx = std::stof(s.args[0]);
            dy = std::stof(s.args[1]);
        } catch (...) {
            return {Outcome::BadStep, "not a number"};
        }
        if (s.args.size() == 3 && !count(s.args[2], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->Look({dx, dy}, frames);
        for (int i = 0; i < frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("scroll", {1, 1, "scroll STEPS", [=](Game& g, const ScriptStep& s) -> Outcome {
        int steps;
        try {
            steps = std::stoi(s.args[0]);
        } catch (...) {
            return {Outcome::BadStep, "not a whole number of wheel steps"};
        }
        if (ScriptedInput* in = scripted()) in->Scroll({0, float(steps)});
        g.Step();
        return {};
    }});
    r.AddCommand("trigger", {3, 3, "trigger AXIS VALUE FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        auto axis = ParseGamepadAxis(s.args[0]);
        if (!axis) return {Outcome::BadStep, "unknown gamepad axis \"" + s.args[0] + "\""};
        float value;
        int frames;
        try {
            value = std::stof(s.args[1]);
        } catch (...) {
            return {Outcome::BadStep, "not a number"};
        }
        if (!count(s.args[2], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->HoldGamepadAxis(*axis, value, frames);
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("tap", {2, 2, "tap X Y", [=](Game& g, const ScriptStep& s) -> Outcome {
        float x, y;
        try {
            x = std::stof(s.args[0]);
            y = std::stof(s.args[1]);
        } catch (...) {
            return {Outcome::BadStep, "not a position"};
        }
        if (ScriptedInput* in = scripted()) in->ClickMouse({x, y});
        g.Step();
        g.Step();
        return {};
    }});
}

}  // namespace vantage::app
