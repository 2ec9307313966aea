/*
 * Defines the core steps of the script language: loading scenes, advancing frames, setting and
 * checking stored keys and component fields, and testing objects, time, scene and log.
 * AddCoreSteps registers each as a handler that converts its arguments, acts on the game and
 * answers Ok, Failed for a check that does not hold, or Bad for a step that cannot be carried out
 * as written; the runner turns the last two into exit codes 1 and 2. Waits share RunFramesUntil,
 * which steps the game until a condition holds or the time is used up. Objects are looked up by
 * path in each step, so no pointer is carried from one step to the next.
 */
#include "app/ScriptSteps.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/NumberArgs.h"
#include "engine/core/Core.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/ScriptWidgets.h"

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

namespace {

// An empty Outcome has kind Ok and no message.
Outcome Ok() { return {}; }
Outcome Failed(std::string m) { return {Outcome::CheckFailed, std::move(m)}; }
Outcome Bad(std::string m) { return {Outcome::BadStep, std::move(m)}; }

/// A finite number of -kMaxStepMagnitude..kMaxStepMagnitude.
bool ParseFloat(const std::string& s, float& out) {
    // Here and in the parsers below, `out` is written only on success. Callers pass variables
    // without a starting value, so they must test the result before reading them.
    auto v = ParseFinite(s, -kMaxStepMagnitude, kMaxStepMagnitude);
    if (v) out = float(*v);
    return v.has_value();
}

/// A value of the store's 32-bit floats.
bool ParseStoredFloat(const std::string& s, float& out) {
    auto v = ParseFinite(s, -FLT_MAX, FLT_MAX);
    if (v) out = float(*v);
    return v.has_value();
}

bool ParseInt(const std::string& s, int& out) {
    // ParseWhole has already held the value to 32 bits, so the narrowing to int below loses
    // nothing.
    auto v = ParseWhole(s, INT32_MIN, INT32_MAX);
    if (v) out = int(*v);
    return v.has_value();
}

/// A wait of 0..kMaxStepSeconds seconds of game time.
bool ParseSeconds(const std::string& s, float& out) {
    auto v = ParseFinite(s, 0, kMaxStepSeconds);
    if (v) out = float(*v);
    return v.has_value();
}
const std::string kSecondsRange = NumberRange(0, kMaxStepSeconds) + " seconds";

bool ParseBool(const std::string& s, bool& out) {
    // The comma expression stores the parsed value and returns success: "false" sets `out` to
    // false and still returns true.
    if (s == "true") return out = true, true;
    if (s == "false") return out = false, true;
    return false;
}

// Null when no object has this path; the steps decide for themselves whether that is a failure.
GameObject* FindObject(const std::string& path) { return Runtime::Get().GetWorld().FindByPath(path); }

/// "Type.field" → the component and the field, or a reason.
struct FieldTarget {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
};
// Returns the reason as text, or an empty string once both pointers in `out` are set. Pass a fresh
// `out`: a component left from an earlier call would hide that this object has none. Use the
// pointers within the same step and before the game advances, since the component belongs to its
// object.
std::string ResolveField(const std::string& path, const std::string& typeDotField, FieldTarget& out) {
    GameObject* o = FindObject(path);
    if (!o) return "no object at \"" + path + "\"";
    // Splits at the first dot, so "A.b.c" asks type "A" for a field called "b.c".
    const size_t dot = typeDotField.find('.');
    if (dot == std::string::npos) return "expected Type.field, got \"" + typeDotField + "\"";
    const std::string type = typeDotField.substr(0, dot), field = typeDotField.substr(dot + 1);
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info) return "unknown component type \"" + type + "\"";
    // The exact type must match, so a derived component is not found under its base's name.
    // Components being destroyed are passed over, and of several with one type the last is taken.
    for (const auto& c : o->Components())
        if (!c->IsDestroying() && std::type_index(typeid(*c)) == info->type) out.component = c.get();
    if (!out.component) return "\"" + path + "\" has no " + type;
    out.field = info->FindField(field);
    if (!out.field) return type + " has no field \"" + field + "\"";
    return "";
}

// Lets a field's reader resolve the names in a set-field value against the running world: objects
// by path, templates by name.
class WorldContext : public FieldContext {
public:
    GameObject* ResolveObject(const std::string& path) const override { return FindObject(path); }
    bool TemplateExists(const std::string& name) const override { return Templates::Exists(name); }
    // Every asset name is accepted, so set-field gets no refusal from here for an asset that does
    // not exist.
    bool AssetExists(const std::string&) const override { return true; }
};

// Prints an object and then its children, two spaces deeper per level. The inactive mark reflects
// the object's own switch, so a child that is itself switched on carries no mark under an inactive
// parent.
void PrintTree(const GameObject& o, int depth) {
    std::cout << std::string(size_t(depth) * 2, ' ') << o.Name() << (o.ActiveSelf() ? "" : " (inactive)");
    std::string types;
    for (const auto& c : o.Components()) types += (types.empty() ? "" : ", ") + c->TypeName();
    if (!types.empty()) std::cout << " [" << types << "]";
    std::cout << "\n";
    for (const auto& h : o.transform().Children())
        if (GameObject* c = h.Get()) PrintTree(*c, depth + 1);
}

// Shared by the wait steps and "seconds". The condition is tested before each frame and once more
// after the last, so a wait that already holds advances nothing, and a limit of 0 seconds is a
// single test.
Outcome RunFramesUntil(Game& game, float seconds, const std::function<bool()>& done) {
    // Rounded up so that a wait is not cut short: 0.1 s at 0.0625 s a frame is 1.6, hence 2
    // frames. The division is done in double to keep long waits exact enough.
    const auto frames = int64_t(std::ceil(double(seconds) / double(game.FrameTime())));
    for (int64_t i = 0; i < frames; ++i) {
        if (done()) return Ok();
        game.Step();
        if (!game.ContentFailure().empty()) return Ok();  // reported by the runner
    }
    return done() ? Ok() : Failed("not within " + std::to_string(seconds) + " s");
}

// Compares type as well as value: a key stored as int 3 fails a float check for 3. A key that is
// not stored fails before the type word or the wanted value is looked at.
Outcome StoredMatches(Game& game, const std::string& type, const std::string& key, const std::string& want) {
    Store& s = game.GetStore();
    auto value = s.Get(key);
    if (!value) return Failed("\"" + key + "\" is not stored");
    if (type == "int") {
        int w;
        if (!ParseInt(want, w)) return Bad("not a whole number: " + want);
        // The test must come before std::get, which throws when the variant holds another type.
        if (!std::holds_alternative<int32_t>(*value)) return Failed("\"" + key + "\" holds another type");
        const int got = std::get<int32_t>(*value);
        return got == w ? Ok() : Failed("\"" + key + "\" is " + std::to_string(got));
    }
    if (type == "float") {
        float w;
        if (!ParseStoredFloat(want, w)) return Bad("not a number: " + want);
        if (!std::holds_alternative<float>(*value)) return Failed("\"" + key + "\" holds another type");
        const float got = std::get<float>(*value);
        // The tolerance is absolute: 0.30005 passes for 0.3. Near 1000000 neighbouring floats lie
        // 0.0625 apart, so there only the very same float passes.
        return std::fabs(got - w) <= 1e-4f ? Ok() : Failed("\"" + key + "\" is " + std::to_string(got));
    }
    if (type == "string") {
        if (!std::holds_alternative<std::string>(*value)) return Failed("\"" + key + "\" holds another type");
        const std::string got = std::get<std::string>(*value);
        return got == want ? Ok() : Failed("\"" + key + "\" is \"" + got + "\"");
    }
    return Bad("type must be int, float or string");
}

}  // namespace

// Compares an actual value `a` with an expected one `e`, forgiving the rounding that 32-bit floats
// bring. The order of the arguments matters, because the tolerance follows the expected number.
bool JsonMatches(const nlohmann::json& a, const nlohmann::json& e) {
    if (a.is_number() && e.is_number()) {
        const double x = a.get<double>(), y = e.get<double>();
        // The tolerance grows with the expected value but not below 1: 1000 allows a difference of
        // 0.1, while 0.5 allows 0.0001. Whole and decimal forms mix, so 1 matches 1.0.
        return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
    }
    if (a.is_array() && e.is_array()) {
        // Lengths must agree before elements are compared by index; an expected array cannot name
        // just the first few elements.
        if (a.size() != e.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!JsonMatches(a[i], e[i])) return false;
        return true;
    }
    // Objects land here too, so numbers inside an object get no tolerance, unlike numbers in
    // arrays.
    return a == e;
}

// Each entry gives the fewest and most arguments, the usage text and the handler. ParseText has
// enforced the counts before a handler runs, so handlers index s.args without checking its size;
// raise the minimum when a handler starts to read one more argument.
void AddCoreSteps(ScriptRunner& r) {
    r.AddCommand("load", {1, 1, "load SCENE", [](Game& g, const ScriptStep& s) {
        // Bad content thrown by the load becomes a bad step here, so the script ends with a
        // message naming its line instead of an exception leaving Run.
        try {
            g.Scenes().LoadSceneNow(s.args[0]);
        } catch (const ContentError& e) {
            return Bad(std::string("bad content: ") + e.what());
        }
        return Ok();
    }});
    r.AddCommand("frames", {1, 1, "frames N", [](Game& g, const ScriptStep& s) {
        auto n = ParseWhole(s.args[0], 0, kMaxFrames);
        if (!n) return Bad("the frame count must be " + WholeRange(0, kMaxFrames));
        // Stops early once content has failed. The answer is still Ok, since the runner looks at
        // ContentFailure after every step.
        for (long long i = 0; i < *n && g.ContentFailure().empty(); ++i) g.Step();
        return Ok();
    }});
    r.AddCommand("seconds", {1, 1, "seconds T", [](Game& g, const ScriptStep& s) {
        float t;
        if (!ParseSeconds(s.args[0], t)) return Bad("the time must be " + kSecondsRange);
        // The condition never holds, so running the full time ends in Failed. That is the normal
        // end of this step and is turned into Ok.
        return RunFramesUntil(g, t, [] { return false; }).kind == Outcome::BadStep ? Bad("") : Ok();
    }});
    r.AddCommand("timescale", {1, 1, "timescale X", [](Game&, const ScriptStep& s) {
        auto t = ParseFinite(s.args[0], 0, 100);
        if (!t) return Bad("the time scale must be " + NumberRange(0, 100));
        Time::SetTimeScale(float(*t));
        return Ok();
    }});
    r.AddCommand("set-pref", {3, 3, "set-pref int|float|string KEY VALUE", [](Game& g, const ScriptStep& s) {
        // The type word picks the setter, and expect-pref later insists on the same type.
        // ParsePref's guessing from the value's form is not used here.
        const std::string& type = s.args[0];
        if (type == "int") {
            int v;
            if (!ParseInt(s.args[2], v)) return Bad("not " + WholeRange(INT32_MIN, INT32_MAX));
            g.GetStore().SetInt(s.args[1], v);
        } else if (type == "float") {
            float v;
            if (!ParseStoredFloat(s.args[2], v)) return Bad("not a finite number");
            g.GetStore().SetFloat(s.args[1], v);
        } else if (type == "string") {
            g.GetStore().SetString(s.args[1], s.args[2]);
        } else {
            return Bad("type must be int, float or string");
        }
        return Ok();
    }});
    r.AddCommand("expect-pref", {3, 3, "expect-pref int|float|string KEY VALUE", [](Game& g, const ScriptStep& s) {
        return StoredMatches(g, s.args[0], s.args[1], s.args[2]);
    }});
    r.AddCommand("expect-no-pref", {1, 1, "expect-no-pref KEY", [](Game& g, const ScriptStep& s) {
        // Any stored value makes this fail, whatever its type.
        return g.GetStore().HasKey(s.args[0]) ? Failed("\"" + s.args[0] + "\" is stored") : Ok();
    }});
    r.AddCommand("expect-field", {3, 3, "expect-field PATH Type.field JSON", [](Game&, const ScriptStep& s) {
        FieldTarget t;
        // A missing object, component or field is a failed check here, while set-field treats the
        // same reason as a bad step.
        if (std::string err = ResolveField(s.args[0], s.args[1], t); !err.empty()) return Failed(err);
        // The argument has already lost its outer script quotes. [1,2] can be written bare because
        // it has no spaces, and so can ["a","b"], as its quotes do not start the word.
        Json want;
        std::string why;
        if (!JsonText::Parse(s.args[2], want, why))
            return Bad("the expected value is not JSON (quote strings as \"\\\"text\\\"\"): " + why);
        // The field is compared in the JSON form its own writer produces, so the expected value
        // must be written in that form.
        const Json got = t.field->write(*t.component);
        return JsonMatches(got, want) ? Ok() : Failed(s.args[1] + " is " + got.dump());
    }});
    r.AddCommand("set-field", {3, 3, "set-field PATH Type.field JSON", [](Game&, const ScriptStep& s) {
        FieldTarget t;
        if (std::string err = ResolveField(s.args[0], s.args[1], t); !err.empty()) return Bad(err);
        Json value;
        std::string why;
        if (!JsonText::Parse(s.args[2], value, why)) return Bad("the value is not JSON: " + why);
        WorldContext ctx;
        // The reader reports a refusal as text, and an empty string means the value was taken.
        if (std::string err = t.field->read(*t.component, value, ctx); !err.empty()) return Bad(err);
        return Ok();
    }});
    using ObjectTest = bool (*)(const GameObject&);
    // Builds the handler for a true/false test of one object. The handler outlives this function
    // inside the runner, so it captures copies: a plain function pointer and two pointers to
    // string literals.
    auto stateCheck = [](ObjectTest test, const char* yes, const char* no) {
        return [test, yes, no](Game&, const ScriptStep& s) {
            GameObject* o = FindObject(s.args[0]);
            bool want;
            if (!ParseBool(s.args[1], want)) return Bad("expected true or false");
            // A missing object counts as not active or not drawn: "expect-active PATH false" holds
            // for a path that leads nowhere. Use expect-exists as well when the object must be
            // there.
            if (!o) return want ? Failed("no object at \"" + s.args[0] + "\"") : Ok();
            const bool got = test(*o);
            return got == want ? Ok() : Failed("\"" + s.args[0] + "\" is " + (got ? yes : no));
        };
    };
    // This test includes the parents' state, while expect-active-self asks only for the object's
    // own switch.
    r.AddCommand("expect-active", {2, 2, "expect-active PATH true|false",
                                   stateCheck([](const GameObject& o) { return o.ActiveInHierarchy(); }, "active", "inactive")});
    r.AddCommand("expect-active-self", {2, 2, "expect-active-self PATH true|false",
                                        stateCheck([](const GameObject& o) { return o.ActiveSelf(); }, "active", "inactive")});
    r.AddCommand("expect-drawn", {2, 2, "expect-drawn PATH true|false", stateCheck(&WidgetDrawn, "drawn", "not drawn")});
    r.AddCommand("wait-active", {3, 3, "wait-active PATH true|false MAX_SECONDS", [](Game& g, const ScriptStep& s) {
        bool want;
        float limit;
        if (!ParseBool(s.args[1], want)) return Bad("expected true or false");
        if (!ParseSeconds(s.args[2], limit)) return Bad("the time must be " + kSecondsRange);
        const std::string path = s.args[0];
        // The path is looked up again at each test because the object may appear or vanish during
        // the wait. A missing one counts as inactive, so waiting for false also ends when it is
        // gone.
        Outcome out = RunFramesUntil(g, limit, [&] {
            GameObject* o = FindObject(path);
            return (o && o->ActiveInHierarchy()) == want;
        });
        // RunFramesUntil knows only the time limit, so the path is put in front to make the
        // message say what was waited for.
        if (out.kind == Outcome::CheckFailed) out.message = "\"" + path + "\" " + out.message;
        return out;
    }});
    r.AddCommand("expect-position", {4, 4, "expect-position PATH x|y|z <|>|= VALUE", [](Game&, const ScriptStep& s) {
        GameObject* o = FindObject(s.args[0]);
        // Tested before the axis, operator and number, so with a missing object a mistyped
        // operator is reported as a failed check, not as a bad step.
        if (!o) return Failed("no object at \"" + s.args[0] + "\"");
        const std::string& axis = s.args[1];
        const std::string& op = s.args[2];
        float want;
        if ((axis != "x" && axis != "y" && axis != "z") || (op != "<" && op != ">" && op != "=") ||
            !ParseFloat(s.args[3], want))
            return Bad("expected an axis x, y or z, an operator <, > or = and a number");
        const Vec3 p = o->transform().Position();
        const float got = axis == "x" ? p.x : axis == "y" ? p.y : p.z;
        // "=" allows a difference of 0.001, so 1.0005 passes for 1; "<" and ">" are strict and
        // have no tolerance.
        const bool holds = op == "<" ? got < want : op == ">" ? got > want : std::fabs(got - want) <= 1e-3f;
        return holds ? Ok() : Failed("its " + axis + " is " + std::to_string(got));
    }});
    r.AddCommand("wait-timescale", {3, 3, "wait-timescale <|>|= VALUE MAX_SECONDS", [](Game& g, const ScriptStep& s) {
        const std::string& op = s.args[0];
        float want, limit;
        // The chain stops at the first bad argument, and `want` and `limit` are both set only when
        // all of it passes, so nothing may read them before this test.
        if ((op != "<" && op != ">" && op != "=") || !ParseFloat(s.args[1], want) || !ParseSeconds(s.args[2], limit))
            return Bad("expected an operator <, > or =, a time scale and a time of " + kSecondsRange);
        // Reads the time scale afresh at each test, since it can change while the frames run. "="
        // allows a difference of 0.0001.
        auto holds = [&] {
            const float t = Time::TimeScale();
            return op == "<" ? t < want : op == ">" ? t > want : std::fabs(t - want) <= 1e-4f;
        };
        Outcome out = RunFramesUntil(g, limit, holds);
        // The scale in the message is read after the wait has ended, so it shows the value that
        // missed the target.
        if (out.kind == Outcome::CheckFailed)
            out.message = "the time scale is " + std::to_string(Time::TimeScale()) + ", " + out.message;
        return out;
    }});
    r.AddCommand("expect-analytics", {1, 1, "expect-analytics EVENT", [](Game&, const ScriptStep& s) {
        // analytics.jsonl holds one JSON object a line with the event's name under "event".
        std::ifstream in(DataFolder::Path() / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions turned off, a broken line parses to a discarded value that is no
            // object, so it is passed over and the search goes on. A file that cannot be opened
            // yields no lines and ends in the failure below.
            const Json j = Json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("event") && j["event"] == s.args[0]) return Ok();
        }
        return Failed("no analytics event \"" + s.args[0] + "\" was logged");
    }});
    r.AddCommand("expect-exists", {1, 1, "expect-exists PATH", [](Game&, const ScriptStep& s) {
        // Asks only whether the path leads to an object; its active state plays no part.
        return FindObject(s.args[0]) ? Ok() : Failed("no object at \"" + s.args[0] + "\"");
    }});
    r.AddCommand("expect-missing", {1, 1, "expect-missing PATH", [](Game&, const ScriptStep& s) {
        return FindObject(s.args[0]) ? Failed("\"" + s.args[0] + "\" exists") : Ok();
    }});
    r.AddCommand("expect-scene", {1, 1, "expect-scene NAME", [](Game& g, const ScriptStep& s) {
        // Looks at the scene of this moment without advancing a frame; wait-scene is the form for
        // a change still under way.
        return g.Scenes().CurrentScene() == s.args[0] ? Ok() : Failed("the scene is \"" + g.Scenes().CurrentScene() + "\"");
    }});
    r.AddCommand("wait-scene", {2, 2, "wait-scene NAME MAX_SECONDS", [](Game& g, const ScriptStep& s) {
        float limit;
        if (!ParseSeconds(s.args[1], limit)) return Bad("the time must be " + kSecondsRange);
        const std::string name = s.args[0];
        Outcome out = RunFramesUntil(g, limit, [&] { return g.Scenes().CurrentScene() == name; });
        // The name of the scene in force after the wait goes into the message, beside the time
        // limit from RunFramesUntil.
        if (out.kind == Outcome::CheckFailed) out.message = "the scene is \"" + g.Scenes().CurrentScene() + "\", " + out.message;
        return out;
    }});
    r.AddCommand("expect-log", {1, 1, "expect-log TEXT", [](Game&, const ScriptStep& s) {
        return Log::Contains(s.args[0]) ? Ok() : Failed("no log line holds \"" + s.args[0] + "\"");
    }});
    r.AddCommand("expect-no-log", {1, 1, "expect-no-log TEXT", [](Game&, const ScriptStep& s) {
        return Log::Contains(s.args[0]) ? Failed("a log line holds \"" + s.args[0] + "\"") : Ok();
    }});
    r.AddCommand("clear-log", {0, 0, "clear-log", [](Game&, const ScriptStep&) {
        Log::Clear();
        return Ok();
    }});
    r.AddCommand("tree", {0, 1, "tree [PATH]", [](Game&, const ScriptStep& s) {
        // Without an argument every root object is printed in turn.
        if (!s.args.empty()) {
            GameObject* o = FindObject(s.args[0]);
            if (!o) return Failed("no object at \"" + s.args[0] + "\"");
            PrintTree(*o, 0);
            return Ok();
        }
        for (GameObject* root : Runtime::Get().GetWorld().Roots()) PrintTree(*root, 0);
        return Ok();
    }});
    r.AddCommand("screenshot", {1, 1, "screenshot FILE.png", [](Game& g, const ScriptStep& s) {
        std::string error;
        if (g.SaveScreenshot(s.args[0], error)) return Ok();
        // A headless run still tries to save first, and a refusal is then only printed as skipped,
        // whatever its reason. The same script can so be played with and without a window; with
        // one, the refusal fails the step.
        if (g.Headless()) {
            std::cout << "screenshot skipped: " << error << "\n";
            return Ok();
        }
        return Failed(error);
    }});
    // These run after the core steps are in place, so a command they add under a core name would
    // replace the core one.
    AddWidgetSteps(r);
    AddInputSteps(r);
    AddKitSteps(r);
    AddWindowSteps(r);
}

}  // namespace vantage::app
