/*
 * Registers the script commands that work on widgets and on named operations of components. Each
 * command finds its object by path, acts on it or measures it, and returns an Outcome: BadStep
 * when the step itself is badly written, CheckFailed when the game is not in the state the step
 * needs, and an empty Outcome for success. Two small lambdas, one for finding an object and one
 * for its rectangle, are copied into the commands that use them, so they outlive this function.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/Game.h"
#include "app/NumberArgs.h"
#include "app/ScriptSteps.h"
#include "engine/core/Core.h"

#include "engine/core/Invocables.h"
#include "engine/ui/ScriptWidgets.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

void AddWidgetSteps(ScriptRunner& r) {
    // The two leading numbers are the fewest and the most arguments; the handler reads the first
    // two without checking and tests only for the third.
    r.AddCommand("call", {2, 3, "call PATH Type.Method [ARG]", [](Game&, const ScriptStep& s) -> Outcome {
        GameObject* o = Runtime::Get().GetWorld().FindByPath(s.args[0]);
        if (!o) return {Outcome::CheckFailed, "no object at \"" + s.args[0] + "\""};
        // The split is at the first dot, so "Door.Open" gives type "Door" and method "Open", and
        // any later dot stays in the method.
        const size_t dot = s.args[1].find('.');
        if (dot == std::string::npos) return {Outcome::BadStep, "expected Type.Method"};
        const std::string type = s.args[1].substr(0, dot), method = s.args[1].substr(dot + 1);
        const Invocables& inv = Invocables::Get();
        // The operation is looked up before the component, so a misspelt name is a bad step
        // whatever the object carries. The entry also tells which kind of argument the text must
        // be turned into below.
        const InvocableMethod* m = inv.Find(type, method);
        if (!m) return {Outcome::BadStep, "no operation " + s.args[1]};
        Component* target = inv.FindComponent(*o, type);
        if (!target) return {Outcome::CheckFailed, "\"" + s.args[0] + "\" has no " + type};
        // Without a third argument this stays as constructed, and Call judges whether the method
        // accepts that.
        InvokeArg arg;
        if (s.args.size() == 3) {
            if (std::string err = Invocables::ArgFromText(s.args[2], m->arg, arg); !err.empty())
                return {Outcome::BadStep, err};
        }
        std::string why;
        if (!inv.Call(*target, type, method, arg, why)) return {Outcome::BadStep, why};
        return {};
    }});
    // A widget a player cannot reach (inactive, not interactable) fails the check: the player
    // could not have pressed it either.
    auto widget = [](const std::string& path, GameObject*& out) -> Outcome {
        // Only the path is checked here; whether the widget can be used is left to the call that
        // follows, which gives its own reason. On failure `out` is null, so callers return before
        // touching it.
        out = Runtime::Get().GetWorld().FindByPath(path);
        if (!out) return {Outcome::CheckFailed, "no object at \"" + path + "\""};
        return {};
    };
    r.AddCommand("click", {1, 1, "click PATH", [widget](Game&, const ScriptStep& s) -> Outcome {
        GameObject* o;
        if (Outcome out = widget(s.args[0], o); out.kind != Outcome::Ok) return out;
        std::string why;
        if (!ClickWidget(*o, why)) return {Outcome::CheckFailed, why};
        return {};
    }});
    // A widget's rectangle in window pixels, laid out as it is now.
    auto placed = [widget](const std::string& path, ScreenRect& out) -> Outcome {
        GameObject* o;
        if (Outcome found = widget(path, o); found.kind != Outcome::Ok) return found;
        UiRect* rect = o->GetComponent<UiRect>();
        if (!rect) return {Outcome::CheckFailed, "\"" + path + "\" is not a widget"};
        // Laying out first brings in changes made by earlier steps, which the rectangle would
        // otherwise not show yet.
        if (UiSystem* ui = UiSystem::Find()) ui->Layout();
        out = rect->ScreenRectangle();
        return {};
    };
    // Where a player would move the mouse to press it: its rectangle in window pixels, printed, so
    // that a script can `tap` there.
    r.AddCommand("where", {1, 1, "where PATH", [placed](Game&, const ScriptStep& s) -> Outcome {
        ScreenRect r;
        if (Outcome out = placed(s.args[0], r); out.kind != Outcome::Ok) return out;
        // The centre is the corner plus half the size: x 100, y 40 and 200 x 60 give 200 70.
        Log::Messagef("where {}: x {:.0f} y {:.0f}, {:.0f} x {:.0f}; centre {:.0f} {:.0f}", s.args[0], r.x, r.y, r.width,
                      r.height, r.x + r.width / 2, r.y + r.height / 2);
        return {};
    }});
    // Two widgets that must not touch: the clear space between their rectangles, across or
    // along, is at least PIXELS window pixels.
    r.AddCommand("expect-apart", {3, 3, "expect-apart PATH PATH PIXELS", [placed](Game&, const ScriptStep& s) -> Outcome {
        const auto least = ParseFinite(s.args[2], 0, kMaxStepMagnitude);
        if (!least) return {Outcome::BadStep, "the pixels must be a finite number of at least 0"};
        ScreenRect a, b;
        if (Outcome out = placed(s.args[0], a); out.kind != Outcome::Ok) return out;
        if (Outcome out = placed(s.args[1], b); out.kind != Outcome::Ok) return out;
        // Only one of the two differences can be positive, depending on which widget comes first.
        // With a from 0 to 100 and b starting at 130, the space across is 30; a negative result
        // means they overlap on this axis.
        const float across = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
        const float along = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
        // Being clear on one axis is enough, so the larger value counts: 30 across and -20 along
        // is a gap of 30. When both are negative it is the shallower overlap, so -40 and -5 are
        // reported as 5 pixels. Widgets set apart diagonally are measured by the larger axis, not
        // by the straight distance.
        const float gap = std::max(across, along);
        if (gap >= float(*least)) return {};
        if (gap < 0) return {Outcome::CheckFailed, fmt::format("they overlap by {:.0f} pixels", -gap)};
        return {Outcome::CheckFailed, fmt::format("they stand {:.0f} pixels apart", gap)};
    }});
    // What the mouse lights up: the widget under the pointer that a press would go to.
    r.AddCommand("expect-hovered", {1, 1, "expect-hovered PATH|none", [](Game&, const ScriptStep& s) -> Outcome {
        UiSystem* ui = UiSystem::Find();
        // With no widget system nothing is hovered, so "none" holds.
        const Selectable* hovered = ui ? ui->Hovered() : nullptr;
        const std::string found = hovered ? "\"" + hovered->gameObject().Path() + "\"" : "none";
        // The full path must be equal; hovering a parent or a child of the named widget does not
        // count.
        const bool holds = s.args[0] == "none" ? !hovered : hovered && hovered->gameObject().Path() == s.args[0];
        if (holds) return {};
        return {Outcome::CheckFailed, "the pointer is over " + found};
    }});
    r.AddCommand("slider", {2, 2, "slider PATH VALUE", [widget](Game&, const ScriptStep& s) -> Outcome {
        GameObject* o;
        if (Outcome out = widget(s.args[0], o); out.kind != Outcome::Ok) return out;
        // The object is looked up first, so with both a wrong path and a bad number the script
        // hears about the path.
        const auto parsed = ParseFinite(s.args[1], -kMaxStepMagnitude, kMaxStepMagnitude);
        if (!parsed) return {Outcome::BadStep, "not a finite number"};
        const float v = float(*parsed);
        std::string why;
        if (!SetSlider(*o, v, why)) return {Outcome::CheckFailed, why};
        return {};
    }});
    r.AddCommand("type", {2, 2, "type PATH TEXT", [widget](Game&, const ScriptStep& s) -> Outcome {
        GameObject* o;
        if (Outcome out = widget(s.args[0], o); out.kind != Outcome::Ok) return out;
        std::string why;
        // The text is passed on unchanged, and a refusal is a failed check that carries the
        // widget's reason.
        if (!TypeText(*o, s.args[1], why)) return {Outcome::CheckFailed, why};
        return {};
    }});
}

}  // namespace vantage::app
