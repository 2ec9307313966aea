/*
 * Turns a controller's JSON into a list of states with loaded clips, and answers which state to
 * play and how long to fade into it. Parsing stops at the first error and gives back null, so a
 * controller that gets through has at least one state, a clip in each, and only names that
 * resolve. The lookups below, and the animator that dereferences clips unchecked, build on that.
 * States refer to each other by name; callers work with indices into `states`.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/core/JsonText.h"
#include "engine/scene/JsonAssetCache.h"

namespace vantage {

using Json = nlohmann::json;

namespace {

// Returns the error text, or "" on success. `out` may be partly filled after an error, which does
// no harm because FromJson then drops the whole controller.
std::string ReadTriggerMap(const Json& j, const std::string& where, std::map<std::string, std::string>& out) {
    if (!j.is_object()) return where + " must map trigger names to state names";
    for (const auto& [trigger, state] : j.items()) {
        if (!state.is_string()) return where + ": trigger \"" + trigger + "\" must name a state";
        out[trigger] = state.get<std::string>();
    }
    return "";
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, const std::string& file,
                                                                 std::string& error) {
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return std::shared_ptr<AnimatorController>();
    };
    if (!j.is_object()) return fail("a controller file holds one JSON object");
    auto c = std::make_shared<AnimatorController>();
    c->file = file;
    for (auto [key, out] : {std::pair{"name", &c->name}, {"skeleton", &c->skeleton}, {"defaultState", &c->defaultState}})
        if (!JsonText::ReadText(j, key, *out)) return fail(std::string("\"") + key + "\" must be text");
    if (j.contains("crossFade")) {
        if (!j["crossFade"].is_number() || j["crossFade"].get<float>() < 0)
            return fail("\"crossFade\" must be a number of seconds, 0 or more");
        c->crossFade = j["crossFade"].get<float>();
    }
    if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
        return fail("\"states\" must map state names to their clips");
    for (const auto& [stateName, s] : j["states"].items()) {
        const std::string where = "state \"" + stateName + "\"";
        if (!s.is_object()) return fail(where + " must be an object with a \"clip\"");
        AnimatorState state;
        state.name = stateName;
        if (!s.contains("clip") || !s["clip"].is_string() || s["clip"].get<std::string>().empty())
            return fail(where + " has no clip");
        state.clipName = s["clip"].get<std::string>();
        std::string clipError;
        state.clip = AnimationClips::Load(AnimationClips::PathFor(state.clipName), clipError);
        // Refusing the file here is what lets Animator::Bind, Step and SetTrigger use state.clip
        // without a null check.
        if (!state.clip) return fail(where + ": clip \"" + state.clipName + "\" cannot be loaded: " + clipError);
        if (!JsonText::ReadText(s, "next", state.next)) return fail(where + ": \"next\" must name a state");
        if (s.contains("crossFade")) {
            if (!s["crossFade"].is_number()) return fail(where + ": \"crossFade\" must be a number");
            // Not range-checked, unlike the controller's own value: CrossFadeInto takes a negative
            // number to mean the controller's fade.
            state.crossFade = s["crossFade"].get<float>();
        }
        if (s.contains("speed")) {
            if (!s["speed"].is_number()) return fail(where + ": \"speed\" must be a number");
            state.speed = s["speed"].get<float>();
        }
        if (s.contains("triggers"))
            if (std::string err = ReadTriggerMap(s["triggers"], where + " triggers", state.triggers); !err.empty())
                return fail(err);
        c->states.push_back(std::move(state));
    }
    if (j.contains("triggers"))
        if (std::string err = ReadTriggerMap(j["triggers"], "\"triggers\"", c->triggers); !err.empty())
            return fail(err);

    // The JSON library keeps object keys sorted, so the first state is the first by name, not by
    // place in the file: with "Walk" written above "Idle", the default is "Idle".
    if (c->defaultState.empty()) c->defaultState = c->states.front().name;
    if (c->StateIndex(c->defaultState) < 0) return fail("the default state \"" + c->defaultState + "\" does not exist");
    // Names are checked only after all states are read, since a trigger or "next" may point to a
    // state that comes later in the list.
    for (const auto& [trigger, state] : c->triggers)
        if (c->StateIndex(state) < 0)
            return fail("trigger \"" + trigger + "\" leads to state \"" + state + "\", which has no clip");
    for (const AnimatorState& s : c->states) {
        if (!s.next.empty() && c->StateIndex(s.next) < 0)
            return fail("state \"" + s.name + "\" goes on to \"" + s.next + "\", which does not exist");
        for (const auto& [trigger, target] : s.triggers)
            if (c->StateIndex(target) < 0)
                return fail("state \"" + s.name + "\": trigger \"" + trigger + "\" leads to state \"" + target +
                            "\", which has no clip");
    }
    return c;
}

int AnimatorController::StateIndex(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

const AnimatorState* AnimatorController::State(int index) const {
    return index >= 0 && size_t(index) < states.size() ? &states[size_t(index)] : nullptr;
}

// The current state's own triggers win over the controller's: if "Hit" leads to "Stagger" in
// general but to "BlockHit" from "Block", a blocking object gets "BlockHit". A `current` of -1
// uses the general ones alone, and -1 comes back for an unknown trigger.
int AnimatorController::TargetOf(const std::string& trigger, int current) const {
    if (const AnimatorState* s = State(current))
        if (auto it = s->triggers.find(trigger); it != s->triggers.end()) return StateIndex(it->second);
    auto it = triggers.find(trigger);
    return it == triggers.end() ? -1 : StateIndex(it->second);
}

// A one-shot default state with no "next" leads back to itself, so it starts over each time it
// ends.
int AnimatorController::NextOf(int state) const {
    const AnimatorState* s = State(state);
    return StateIndex(s && !s->next.empty() ? s->next : defaultState);
}

// A state's 0 is a real choice, a hard cut, and not a missing value: with a controller fade of
// 0.2, a state's 0 gives 0 and its -1 gives 0.2.
float AnimatorController::CrossFadeInto(int state) const {
    const AnimatorState* s = State(state);
    return s && s->crossFade >= 0 ? s->crossFade : crossFade;
}

namespace {
JsonAssetCache<AnimatorController>& ControllerCache() {
    static JsonAssetCache<AnimatorController> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(const std::string& assetPath, std::string& error) {
    return ControllerCache().Load(assetPath, error);
}

// Animators hold their controller by shared pointer, so one in use outlives the clearing.
void AnimatorControllers::ClearCache() { ControllerCache().Clear(); }

}  // namespace vantage
