#pragma once
// Plays a controller's clips on the bones under its object. Named triggers switch states with a
// short cross-fade; looped clips repeat, one-shot clips go on to their next state when they end.
// Animation events of the playing clip call operations by name on this object (see
// AnimationEvents.h) exactly once each time the clip passes them, in scaled time (unless
// `useRealTime`), so slow motion stretches them and a time scale of 0 holds them.
//
// Disabling the component freezes the pose where it is (a ragdoll can take over); a trigger set
// while it is disabled or inactive does nothing. Bones are the objects of the subtree named by
// the clips; a clip naming a bone that is not there is refused with an error naming the file and
// the bone, and its state holds the pose. The animation system steps every enabled animator once
// a frame after LateUpdate.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace vantage {

class AnimatorController;
struct AnimatorState;
struct BoneTrack;

class Animator : public Component {
public:
    /// The controller file, e.g. "anim/controllers/Enemy.json".
    AssetRef controller;
    /// Play rate of every state (0 holds the pose; events wait with it).
    float speed = 1;
    /// Follow real time instead of scaled time (menus that animate while paused).
    bool useRealTime = false;

    /// Starts the trigger's state with the cross-fade. Ignored while disabled or inactive; an
    /// unknown trigger logs a warning once and does nothing.
    void SetTrigger(const std::string& trigger);
    /// Starts a state by name with the cross-fade (false when there is no such state).
    bool Play(const std::string& state);

    /// The state playing (or being faded into); "" without a controller.
    std::string CurrentState() const;
    /// Seconds played in the current state (not wrapped for looped clips).
    float StateTime() const { return time_; }
    bool IsInTransition() const { return fadeDuration_ > 0 && fadeElapsed_ < fadeDuration_ - 1e-5f; }
    bool HasTrigger(const std::string& trigger) const;
    const AnimatorController* Controller() const { return controller_.get(); }
    /// Uses a controller built in code instead of the `controller` file.
    void SetController(std::shared_ptr<const AnimatorController> c);
    /// Bones the controller's clips name that this skeleton lacks (their clips are refused).
    const std::vector<std::string>& MissingBones() const { return missingBones_; }

    /// Advances by `dt` seconds, poses the bones and fires the events passed.
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bone {
        ObjectHandle object;
        Quat restRotation;
        Vec3 restPosition;
    };
    struct StateTracks {
        bool refused = false;
        std::vector<std::pair<const BoneTrack*, int>> tracks;  // track → bone index
    };

    bool EnsureController();
    void Bind();
    void Enter(int state, float fade);
    void Sample(int state, float time, std::vector<Quat>& rotations, std::vector<Vec3>& positions) const;
    void ApplyPose();
    void FireEvents(float from, float to, bool throughEnd);

    std::shared_ptr<const AnimatorController> controller_;
    bool triedLoad_ = false;
    std::vector<Bone> bones_;
    std::vector<StateTracks> stateTracks_;
    std::vector<std::string> missingBones_;
    // Each warned about once; looked up by the name itself, so an event that fires every step
    // and reaches nothing builds no string.
    std::set<std::string> warnedTriggers_, warnedEvents_;

    int current_ = -1;
    uint64_t entries_ = 0;  // counts state entries, so an event that switches state is noticed
    float time_ = 0;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    std::vector<Quat> fromRotations_, outRotations_;
    std::vector<Vec3> fromPositions_, outPositions_;
    bool hasOutput_ = false;
};

}  // namespace vantage
