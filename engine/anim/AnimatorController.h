#pragma once
// The states, clips and named triggers of an animation controller, read from a JSON file under
// assets/anim/controllers:
//
//   { "name": "Enemy", "skeleton": "Humanoid", "defaultState": "Idle", "crossFade": 0.15,
//     "states": { "Idle":   { "clip": "Idle" },
//                 "Reload": { "clip": "Reload", "next": "RifleIdle" },
//                 "PhoneWalk": { "clip": "PhoneWalk", "triggers": { "Walk": "PhoneWalk" } } },
//     "triggers": { "Idle": "Idle", "Reload": "Reload", "walk_with_Call": "PhoneWalk" } }
//
// A trigger names the state it starts; a state may redirect triggers while it plays (its own
// "triggers"). A state plays its clip looped or once, as the clip says; a one-shot state then
// goes on to "next" (the default state when absent). "skeleton" names the template whose bones
// the clips must fit (checked by the content checks). Every state needs a clip that loads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantage {

class AnimationClip;

struct AnimatorState {
    std::string name;
    std::string clipName;
    std::shared_ptr<const AnimationClip> clip;
    /// After a one-shot clip ends ("" → the default state).
    std::string next;
    /// Seconds to blend into this state; negative: the controller's crossFade.
    float crossFade = -1;
    /// Play rate of this state's clip.
    float speed = 1;
    /// Triggers that lead elsewhere while this state plays.
    std::map<std::string, std::string> triggers;
};

class AnimatorController {
public:
    std::string name;
    std::string file;
    std::string skeleton;
    std::string defaultState;
    /// Seconds of blend between states.
    float crossFade = 0.15f;
    std::vector<AnimatorState> states;
    /// Trigger name → state name.
    std::map<std::string, std::string> triggers;

    /// Parses a controller and loads its clips; nullptr and `error` (naming the file and the
    /// state, trigger or clip) when anything is wrong.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& file,
                                                        std::string& error);

    /// Index of a state, or -1.
    int StateIndex(const std::string& state) const;
    const AnimatorState* State(int index) const;
    /// The state a trigger starts while `current` plays (-1 for an unknown trigger).
    int TargetOf(const std::string& trigger, int current) const;
    bool HasTrigger(const std::string& trigger) const { return triggers.count(trigger) != 0; }
    /// Where a one-shot state goes when its clip ends.
    int NextOf(int state) const;
    float CrossFadeInto(int state) const;
};

/// Controller files by asset path, parsed once and shared.
class AnimatorControllers {
public:
    static std::shared_ptr<const AnimatorController> Load(const std::string& assetPath, std::string& error);
    static void ClearCache();
};

}  // namespace vantage
