/*
 * Registers the script steps that stand in for keyboard, mouse, touch and gamepad, plus a check of
 * the cursor. A step first parses its words and answers BadStep if they are wrong, then hands the
 * input to the input system's ScriptedInput, and finally, for many steps, runs frames so that the
 * game sees it. Some steps run no frame, which lets several inputs reach the game together. When
 * there is no input system the input is dropped and the step still succeeds.
 */
#include <algorithm>
#include <iterator>

#include "app/Game.h"
#include "app/NumberArgs.h"
#include "app/ScriptSteps.h"
#include "engine/core/Core.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

// Each entry gives the least and most words the step takes, its usage text and its handler.
// Handlers index s.args on the strength of those limits, so change both together. The helpers
// below are captured by copy because the handlers are called after this function has returned.
void AddInputSteps(ScriptRunner& r) {
    // Looked up at each use, not once at registration, when the input system may not exist yet.
    // Null means there is none.
    auto scripted = []() -> ScriptedInput* {
        InputSystem* input = InputSystem::Current();
        return input ? &input->Scripted() : nullptr;
    };
    // Like the helpers after it, returns false and leaves `out` alone when the text does not
    // parse.
    auto key = [](const std::string& name, Key& out) {
        auto k = ParseKey(name);
        if (k) out = *k;
        return bool(k);
    };
    // Accepts 1 to kMaxFrames, so "0" is refused and the loops below run at least once.
    auto count = [](const std::string& text, int& out) {
        auto n = ParseWhole(text, 1, kMaxFrames);
        if (n) out = int(*n);
        return n.has_value();
    };
    auto number = [](const std::string& text, float& out) {
        auto v = ParseFinite(text, -kMaxStepMagnitude, kMaxStepMagnitude);
        if (v) out = float(*v);
        return v.has_value();
    };
    // Window pixels X Y from the step's first two words.
    auto position = [=](const ScriptStep& s, Vec2& out) {
        // Reads no further than the second word, which lets `drag` use it for a motion and parse
        // its frame count separately.
        float x, y;
        if (!number(s.args[0], x) || !number(s.args[1], y)) return false;
        out = {x, y};
        return true;
    };
    // Runs no frame: `press` of two different keys in a row puts both down before the next frame.
    // The key has its own `release` step.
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
        // Runs one frame more than the key is held: for 3 frames, i goes from 0 to 3, which is
        // four steps. The extra one leaves the script past the hold. `trigger`, `mouse` and `pad`
        // count the same way.
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("look", {2, 3, "look DX DY [FRAMES]", [=](Game& g, const ScriptStep& s) -> Outcome {
        float dx, dy;
        int frames = 1;
        if (!number(s.args[0], dx) || !number(s.args[1], dy)) return {Outcome::BadStep, "not a finite number"};
        // The frame count may be left out and is then 1. Unlike `hold`, this step runs exactly
        // that many frames, with none added.
        if (s.args.size() == 3 && !count(s.args[2], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->Look({dx, dy}, frames);
        for (int i = 0; i < frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("scroll", {1, 1, "scroll STEPS", [=](Game& g, const ScriptStep& s) -> Outcome {
        const auto steps = ParseWhole(s.args[0], -1000, 1000);
        if (!steps) return {Outcome::BadStep, "the wheel steps must be " + WholeRange(-1000, 1000)};
        // The steps go into the vertical part of the motion; the horizontal part stays 0.
        if (ScriptedInput* in = scripted()) in->Scroll({0, float(*steps)});
        g.Step();
        return {};
    }});
    r.AddCommand("trigger", {3, 3, "trigger AXIS VALUE FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        auto axis = ParseGamepadAxis(s.args[0]);
        if (!axis) return {Outcome::BadStep, "unknown gamepad axis \"" + s.args[0] + "\""};
        float value;
        int frames;
        // The value is held to the general limit for step numbers, not to the range of a real
        // axis.
        if (!number(s.args[1], value)) return {Outcome::BadStep, "not a finite number"};
        if (!count(s.args[2], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->HoldGamepadAxis(*axis, value, frames);
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("mouse", {2, 2, "mouse left|right|middle|x1|x2 FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        static const std::string buttons[] = {"left", "right", "middle", "x1", "x2"};
        const auto found = std::find(std::begin(buttons), std::end(buttons), s.args[0]);
        // The place in the table is the button number handed on: left is 0, middle is 2, x2 is 4.
        // Reordering the names would press other buttons. An unknown name gives -1 and is refused
        // below.
        const int button = found == std::end(buttons) ? -1 : int(found - std::begin(buttons));
        int frames;
        if (button < 0) return {Outcome::BadStep, "a mouse button is left, right, middle, x1 or x2"};
        if (!count(s.args[1], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->HoldMouse(button, frames);
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    // What a keyboard sends as it types: text events to whatever text input has the keys' focus.
    // As `pointer`, it advances no frame, so a count of drawn frames after it sees the typing.
    r.AddCommand("keys", {1, 1, "keys TEXT", [=](Game&, const ScriptStep& s) -> Outcome {
        if (ScriptedInput* in = scripted()) in->TypeText(s.args[0]);
        return {};
    }});
    r.AddCommand("pad", {2, 2, "pad BUTTON FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        auto button = ParseGamepadButton(s.args[0]);
        int frames;
        if (!button) return {Outcome::BadStep, "unknown gamepad button \"" + s.args[0] + "\""};
        if (!count(s.args[1], frames)) return {Outcome::BadStep, "not a frame count"};
        if (ScriptedInput* in = scripted()) in->HoldGamepadButton(*button, frames);
        for (int i = 0; i <= frames; ++i) g.Step();
        return {};
    }});
    r.AddCommand("focus", {1, 1, "focus lost|gained|minimised|restored", [=](Game& g, const ScriptStep& s) -> Outcome {
        const std::string& what = s.args[0];
        // Set in every branch that goes on, as the last one returns.
        Uint8 event;
        if (what == "lost") event = SDL_WINDOWEVENT_FOCUS_LOST;
        else if (what == "gained") event = SDL_WINDOWEVENT_FOCUS_GAINED;
        else if (what == "minimised") event = SDL_WINDOWEVENT_MINIMIZED;
        else if (what == "restored") event = SDL_WINDOWEVENT_RESTORED;
        else return {Outcome::BadStep, "focus lost, gained, minimised or restored"};
        if (ScriptedInput* in = scripted()) in->WindowEvent(event);
        g.Step();
        return {};
    }});
    r.AddCommand("touch", {2, 2, "touch X Y", [=](Game& g, const ScriptStep& s) -> Outcome {
        Vec2 at;
        if (!position(s, at)) return {Outcome::BadStep, "not a position"};
        if (ScriptedInput* in = scripted()) {
            // The same finger number, 1, ties the end to the beginning, and the frame between them
            // keeps the two from falling into one frame. These frames are run only when there is
            // an input system.
            in->TouchBegin(1, at);
            g.Step();
            in->TouchEnd(1, at);
            g.Step();
        }
        return {};
    }});
    r.AddCommand("expect-cursor", {1, 1, "expect-cursor locked|free", [](Game&, const ScriptStep& s) -> Outcome {
        // Checked first, or a misspelt word would be taken for "free" in the comparison below.
        if (s.args[0] != "locked" && s.args[0] != "free") return {Outcome::BadStep, "expect-cursor locked or free"};
        const bool locked = Input::CursorLocked();
        // Compares two truths: with a free cursor and the word "free" both sides are false, so the
        // check holds.
        if (locked == (s.args[0] == "locked")) return {};
        return {Outcome::CheckFailed, std::string("the cursor is ") + (locked ? "locked" : "free")};
    }});
    r.AddCommand("tap", {2, 2, "tap X Y", [=](Game& g, const ScriptStep& s) -> Outcome {
        Vec2 at;
        if (!position(s, at)) return {Outcome::BadStep, "not a position"};
        // One call covers the whole click, and two frames follow it, as many as `touch` runs.
        if (ScriptedInput* in = scripted()) in->ClickMouse(at);
        g.Step();
        g.Step();
        return {};
    }});
    // As `press`, it advances no frame: the next step's first frame sees the move, so a count of
    // drawn frames can take it in.
    r.AddCommand("pointer", {2, 2, "pointer X Y", [=](Game&, const ScriptStep& s) -> Outcome {
        Vec2 at;
        if (!position(s, at)) return {Outcome::BadStep, "not a position"};
        if (ScriptedInput* in = scripted()) in->MoveMouse(at);
        return {};
    }});
    // A press that stays down, for drags and held presses; each advances one frame.
    r.AddCommand("mouse-down", {2, 2, "mouse-down X Y", [=](Game& g, const ScriptStep& s) -> Outcome {
        Vec2 at;
        if (!position(s, at)) return {Outcome::BadStep, "not a position"};
        // Button 0 is the left one, as in the table of `mouse`. A script that drags calls this,
        // then `drag`, then `mouse-up`.
        if (ScriptedInput* in = scripted()) in->PressMouse(0, at);
        g.Step();
        return {};
    }});
    r.AddCommand("mouse-up", {2, 2, "mouse-up X Y", [=](Game& g, const ScriptStep& s) -> Outcome {
        Vec2 at;
        if (!position(s, at)) return {Outcome::BadStep, "not a position"};
        if (ScriptedInput* in = scripted()) in->ReleaseMouse(0, at);
        g.Step();
        return {};
    }});
    r.AddCommand("drag", {3, 3, "drag DX DY FRAMES", [=](Game& g, const ScriptStep& s) -> Outcome {
        Vec2 step;
        int frames;
        if (!position(s, step)) return {Outcome::BadStep, "not a motion"};
        if (!count(s.args[2], frames)) return {Outcome::BadStep, "not a frame count"};
        ScriptedInput* in = scripted();
        for (int i = 0; i < frames; ++i) {
            // DX DY is the motion of each frame, not of the whole drag, and is added to where the
            // pointer is now. From x = 100, `drag 10 0 5` goes through 110, 120 and so on to 150.
            // No button is pressed here.
            if (in) in->MoveMouse(Input::MousePosition() + step);
            g.Step();
        }
        return {};
    }});
}

}  // namespace vantage::app
