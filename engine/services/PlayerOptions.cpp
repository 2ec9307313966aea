/*
 * Reads, checks, changes and writes the player's options, and tells listeners about changes.
 * Tables tie each number and switch to its group, name and member, so Read, Write and Clamp walk
 * the same lists; modes, colour and bindings are handled one by one. OptionsStore keeps one shared
 * State: Attach fills it from a file, Edit changes it and marks it dirty, and Save writes it back
 * to the attached file. Nothing here locks, so the store has to be used from one thread.
 */
#include "engine/services/PlayerOptions.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace vantage {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kReferenceAspect = 16.0f / 9.0f;

// One option's place in the file, its member and its range, so reading, writing and clamping
// share a single list.
struct FloatField {
    const char* group;
    const char* name;
    float PlayerOptions::* member;
    float min, max;
};
struct BoolField {
    const char* group;
    const char* name;
    bool PlayerOptions::* member;
};
struct IntField {
    const char* group;
    const char* name;
    int PlayerOptions::* member;
    int min, max;
};

// Read refuses a value outside its range and keeps the default, while Clamp pulls it to the
// nearest limit. A new option of these kinds needs only its member and a row here to be read,
// written and clamped.
const FloatField kFloats[] = {
    {"controls", "mouseSensitivity", &PlayerOptions::mouseSensitivity, 0.1f, 5},
    {"controls", "scopeSensitivity", &PlayerOptions::scopeSensitivity, 0.1f, 5},
    {"controls", "gamepadSensitivity", &PlayerOptions::gamepadSensitivity, 0.1f, 5},
    {"display", "fieldOfView", &PlayerOptions::fieldOfView, 60, 100},
    {"display", "uiScale", &PlayerOptions::uiScale, 0.75f, 1.25f},
    {"audio", "master", &PlayerOptions::masterVolume, 0, 1},
    {"audio", "effects", &PlayerOptions::effectsVolume, 0, 1},
    {"audio", "music", &PlayerOptions::musicVolume, 0, 1},
    {"accessibility", "crosshairSize", &PlayerOptions::crosshairSize, 0.5f, 2},
};
const BoolField kBools[] = {
    {"controls", "invertY", &PlayerOptions::invertY},
    {"controls", "gamepadInvertY", &PlayerOptions::gamepadInvertY},
    {"controls", "holdToZoom", &PlayerOptions::holdToZoom},
    {"display", "vsync", &PlayerOptions::vsync},
    {"accessibility", "pauseOnFocusLoss", &PlayerOptions::pauseOnFocusLoss},
};
const IntField kInts[] = {
    {"display", "width", &PlayerOptions::width, 0, 16384},
    {"display", "height", &PlayerOptions::height, 0, 16384},
    {"display", "frameCap", &PlayerOptions::frameCap, 0, 1000},
    {"display", "quality", &PlayerOptions::quality, 0, 2},
};
// Positions are the enum values: ReadEnum casts the index to the enum and Write indexes with the
// enum. Both lists must keep the order of their enumerators.
const char* const kDisplayModes[] = {"windowed", "fullscreen", "borderless"};
const char* const kCrosshairStyles[] = {"cross", "dot", "crossAndDot"};

bool IsColor(const std::string& s) {
    return s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
}

// Names must match exactly, including case. Without a match `out` is untouched, so the caller's
// default stays.
template <typename Enum, size_t N>
bool ReadEnum(const Json& v, const char* const (&names)[N], Enum& out) {
    if (!v.is_string()) return false;
    for (size_t i = 0; i < N; ++i)
        if (v.get<std::string>() == names[i]) {
            out = Enum(i);
            return true;
        }
    return false;
}

// Holds references only, so it must not outlive the parsed document or the warning list. Find also
// gives nullptr when the group is not an object, so that case passes without a warning.
struct Reader {
    const Json& root;
    std::vector<std::string>& warnings;

    // The value of group.name, or nullptr when absent (absent is not worth a warning).
    const Json* Find(const char* group, const char* name) const {
        auto g = root.find(group);
        if (g == root.end() || !g->is_object()) return nullptr;
        auto v = g->find(name);
        return v == g->end() ? nullptr : &*v;
    }
    void Refuse(const char* group, const char* name, const char* why) {
        warnings.push_back(std::string("options: ") + group + "." + name + " " + why + "; using the default");
    }
};

std::string Stamp() { return std::to_string(std::time(nullptr)); }

struct State {
    PlayerOptions current;
    fs::path file;
    bool dirty = false;
    bool saveFailing = false;  // warned once until a save works again
    // Ordered by id, so listeners are told in the order they were added.
    std::map<int, OptionsStore::Listener> listeners;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}

void Changed() {
    State& s = S();
    // Set before the listeners run, so one that calls Save finds the change waiting.
    s.dirty = true;
    // A listener may add or remove listeners: tell a copy.
    const auto listeners = s.listeners;
    // A listener removed during this round is still called from the copy. Each gets the shared
    // current options, so if one calls Edit, those after it see the newer values.
    for (const auto& [id, l] : listeners) l(s.current);
}

}  // namespace

// Halves the horizontal angle, divides its tangent by the aspect and doubles the angle again. For
// 90 degrees: tan 45 is 1, divided by 16/9 is 0.5625, whose arc tangent is about 29.4, so the
// result is about 58.7.
float PlayerOptions::VerticalFieldOfView() const {
    const float h = std::clamp(fieldOfView, 60.0f, 100.0f) * kPi / 180.0f;
    return 2.0f * std::atan(std::tan(h / 2) / kReferenceAspect) * 180.0f / kPi;
}

void PlayerOptions::Clamp() {
    for (const auto& f : kFloats) {
        float& v = this->*f.member;
        // NaN and infinity take the member's default, since std::clamp would pass NaN through.
        v = std::isfinite(v) ? std::clamp(v, f.min, f.max) : PlayerOptions{}.*f.member;
    }
    for (const auto& f : kInts) this->*f.member = std::clamp(this->*f.member, f.min, f.max);
    // A size with one side missing is no size: 1280×0 becomes 0×0, which fits the display.
    if (width == 0 || height == 0) width = height = 0;
    // The search skips the leading 0, which means no cap, and takes the first cap not below the
    // wish: 45 gives 60. Above 144 nothing is found, so 200 becomes 0.
    const int* cap = std::find_if(std::begin(kFrameCaps) + 1, std::end(kFrameCaps), [&](int c) { return c >= frameCap; });
    frameCap = frameCap <= 0 || cap == std::end(kFrameCaps) ? 0 : *cap;
    if (!IsColor(crosshairColor)) crosshairColor = PlayerOptions{}.crosshairColor;
    // An empty control name is dropped, so the action counts as absent.
    std::erase_if(bindings, [](const auto& b) { return b.first.empty() || b.second.empty(); });
}

const std::vector<CrosshairPreset>& CrosshairPresets() {
    // White, and colours that stay apart for the common kinds of colour blindness.
    static const std::vector<CrosshairPreset> presets{
        {"WHITE", "#FFFFFF"}, {"YELLOW", "#FFD21F"}, {"CYAN", "#3FD8FF"}, {"MAGENTA", "#FF4FD8"}, {"GREEN", "#4CFF6A"},
    };
    return presets;
}

// Starts from the defaults and overwrites only what passes its test, so one bad value costs
// nothing else. A missing file returns the defaults with neither a warning nor `damaged`.
PlayerOptions OptionsStore::Read(const fs::path& file, std::vector<std::string>& warnings, bool* damaged) {
    PlayerOptions o;
    if (damaged) *damaged = false;
    std::error_code ec;
    if (!fs::exists(file, ec)) return o;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, bad JSON comes back as a discarded value; an empty file ends
    // here too.
    const Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warnings.push_back("options: " + file.string() + " is not a JSON object; using the defaults");
        if (damaged) *damaged = true;
        return o;
    }
    Reader r{root, warnings};
    for (const auto& f : kFloats)
        if (const Json* v = r.Find(f.group, f.name)) {
            // The limits are floats widened to double, and 0.1f is slightly more than 0.1. Without
            // the tolerance a hand-written 0.1 would be refused as below the minimum.
            if (!v->is_number() || v->get<double>() < f.min - 1e-6 || v->get<double>() > f.max + 1e-6)
                r.Refuse(f.group, f.name, "is not a number in range");
            else
                o.*f.member = v->get<float>();
        }
    for (const auto& f : kBools)
        if (const Json* v = r.Find(f.group, f.name)) {
            if (!v->is_boolean())
                r.Refuse(f.group, f.name, "is not true or false");
            else
                o.*f.member = v->get<bool>();
        }
    for (const auto& f : kInts)
        if (const Json* v = r.Find(f.group, f.name)) {
            // Compared as long long before narrowing, so a number too large for int is refused
            // rather than wrapped. 60.0 is refused as well, because JSON keeps it as a
            // floating-point value.
            if (!v->is_number_integer() || v->get<long long>() < f.min || v->get<long long>() > f.max)
                r.Refuse(f.group, f.name, "is not a whole number in range");
            else
                o.*f.member = v->get<int>();
        }
    if (const Json* v = r.Find("display", "mode"); v && !ReadEnum(*v, kDisplayModes, o.displayMode))
        r.Refuse("display", "mode", "is not windowed, fullscreen or borderless");
    if (const Json* v = r.Find("accessibility", "crosshairStyle"); v && !ReadEnum(*v, kCrosshairStyles, o.crosshairStyle))
        r.Refuse("accessibility", "crosshairStyle", "is not cross, dot or crossAndDot");
    if (const Json* v = r.Find("accessibility", "crosshairColor")) {
        if (v->is_string() && IsColor(v->get<std::string>()))
            o.crosshairColor = v->get<std::string>();
        else
            r.Refuse("accessibility", "crosshairColor", "is not a colour like \"#FFD21F\"");
    }
    if (const Json* v = r.Find("controls", "bindings")) {
        if (!v->is_object()) {
            r.Refuse("controls", "bindings", "is not an object");
        } else {
            for (const auto& [action, control] : v->items()) {
                // Only the form is tested here; whether the action and control exist is not
                // checked.
                if (control.is_string() && !control.get<std::string>().empty())
                    o.bindings[action] = control.get<std::string>();
                else
                    warnings.push_back("options: the binding of " + action + " is not a control name; using the default");
            }
        }
    }
    // Clamp moves a cap silently, so the value is kept to compare: 45 passes the range test,
    // becomes 60 and earns a warning.
    const int frameCap = o.frameCap;
    o.Clamp();
    if (o.frameCap != frameCap) warnings.push_back("options: display.frameCap " + std::to_string(frameCap) +
                                                   " is not offered; using " + std::to_string(o.frameCap));
    return o;
}

// Builds the document from nothing, so keys in the old file that are not options are lost on
// saving.
bool OptionsStore::Write(const fs::path& file, const PlayerOptions& o, std::string& error) {
    Json root = Json::object();
    for (const auto& f : kFloats) root[f.group][f.name] = o.*f.member;
    for (const auto& f : kBools) root[f.group][f.name] = o.*f.member;
    for (const auto& f : kInts) root[f.group][f.name] = o.*f.member;
    root["display"]["mode"] = kDisplayModes[int(o.displayMode)];
    root["accessibility"]["crosshairStyle"] = kCrosshairStyles[int(o.crosshairStyle)];
    root["accessibility"]["crosshairColor"] = o.crosshairColor;
    root["controls"]["bindings"] = Json::object();
    for (const auto& [action, control] : o.bindings) root["controls"]["bindings"][action] = control;

    // A new file beside the old one, then renamed over it: a crash leaves one or the other whole.
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << root.dump(2) << "\n";
        // Flushed so that a failed write shows in the stream's state before the old file is
        // replaced. The block closes the stream before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // The message is built first because the removal below reuses `ec`.
        error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// The reference stays valid, but what it shows changes with each Edit or Attach; copy it to keep a
// snapshot.
const PlayerOptions& OptionsStore::Current() { return S().current; }

// Works on a copy, so the current options stay untouched if `change` throws.
void OptionsStore::Edit(const std::function<void(PlayerOptions&)>& change) {
    PlayerOptions next = S().current;
    change(next);
    next.Clamp();
    // Compared after clamping: raising a volume of 1 to 1.7 ends at 1 again, so no listener is
    // called and nothing is marked for saving.
    if (next == S().current) return;
    S().current = std::move(next);
    Changed();
}

void OptionsStore::Replace(const PlayerOptions& options) {
    Edit([&](PlayerOptions& o) { o = options; });
}

int OptionsStore::AddListener(Listener listener) {
    const int id = S().nextId++;
    S().listeners[id] = std::move(listener);
    return id;
}

void OptionsStore::RemoveListener(int id) { S().listeners.erase(id); }

// Changes not yet saved are dropped, and listeners stay registered.
std::vector<std::string> OptionsStore::Attach(const fs::path& file) {
    std::vector<std::string> warnings;
    bool damaged = false;
    S().current = Read(file, warnings, &damaged);
    S().file = file;
    // What Read corrected is not written back by itself; the file keeps its old text until an Edit
    // changes something.
    S().dirty = false;
    if (damaged) {
        // Kept for the player to look at; the next save writes a fresh file.
        const fs::path aside = file.string() + ".damaged-" + Stamp();
        std::error_code ec;
        fs::rename(file, aside, ec);
        warnings.push_back(ec ? "options: could not move the damaged file aside: " + ec.message()
                              : "options: the damaged file was moved to " + aside.string());
    }
    for (const auto& w : warnings) Log::Warning(w);
    return warnings;
}

// True also when nothing has changed or no file is attached. After a failure the options stay
// dirty, so the next call tries again, but only the first failure in a row is logged.
bool OptionsStore::Save() {
    State& s = S();
    if (!s.dirty || s.file.empty()) return true;
    std::string error;
    if (!Write(s.file, s.current, error)) {
        if (!s.saveFailing) Log::Warningf("options not saved: {}", error);
        s.saveFailing = true;
        return false;
    }
    s.dirty = false;
    s.saveFailing = false;
    return true;
}

// Ids start again at 1, so an id from before the reset may name a different listener afterwards.
void OptionsStore::Reset() { S() = State{}; }

}  // namespace vantage
