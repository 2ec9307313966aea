#pragma once
// A keyframed animation of a skeleton's bones, read from a JSON file under assets/anim/clips:
//
//   { "name": "Walk", "length": 1.0, "loop": true,
//     "bones": { "LeftUpLeg": { "rotation": [[0, -25, 0, 0], [0.5, 20, 0, 0]] },
//                "Hips":      { "rotation": [...], "position": [[0, 0, 0.95, 0], ...] } },
//     "events": [ { "time": 0.5, "method": "Footstep" } ] }
//
// Each key is [time, x, y, z]: a local rotation in Euler degrees (the engine's order) or a local
// position in world units. Times are seconds from the clip's start; keys are blended smoothly.
// An event calls the operation of that name on the animated object when the clip passes its
// time (an optional "arg" is handed to it). A looped clip's last key may repeat its first at
// `length`.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace vantage {

struct BoneTrack {
    std::string bone;
    std::vector<float> rotationTimes;
    std::vector<Quat> rotations;  // same hemisphere as their neighbours
    std::vector<float> positionTimes;
    std::vector<Vec3> positions;
    bool HasRotation() const { return !rotations.empty(); }
    bool HasPosition() const { return !positions.empty(); }
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    // Held apart so that this header, which most animated components include, needs no JSON parser.
    std::shared_ptr<const nlohmann::json> arg;  // null: the operation takes no argument
};

class AnimationClip {
public:
    std::string name;
    /// The asset path it was read from (for messages).
    std::string file;
    float length = 1;
    bool loop = false;
    std::vector<BoneTrack> tracks;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    /// Parses a clip; nullptr and `error` (naming `file`) when the form is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& file,
                                                   std::string& error);

    /// The clip's time for `time` seconds of play: wrapped for a looped clip, clamped otherwise.
    float LocalTime(float time) const;
    Quat SampleRotation(const BoneTrack& track, float localTime) const;
    Vec3 SamplePosition(const BoneTrack& track, float localTime) const;
    const BoneTrack* Track(const std::string& bone) const;
};

/// Clip files by asset path, parsed once and shared.
class AnimationClips {
public:
    /// "anim/clips/<name>.json", where a controller's clip names point.
    static std::string PathFor(const std::string& clipName);
    /// nullptr and `error` when the file is missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& assetPath, std::string& error);
    static void ClearCache();
};

}  // namespace vantage
