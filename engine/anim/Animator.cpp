/*
 * Plays a controller's states on bones found by name. Bind turns the clips' bone names into
 * indices shared by bones_ and the pose arrays, so it has to run before sampling whenever a new
 * controller is set. Step advances time, samples the clip, blends it with the pose Enter saved
 * while a fade runs, writes the bones and only then fires events. Events can call back into
 * SetTrigger or Play, so entries_ shows whether a state was entered meanwhile.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/EnabledList.h"

namespace vantage {

namespace {
/// True the first time `name` is seen in `seen`.
bool FirstTime(std::set<std::string>& seen, const std::string& name) {
    if (seen.count(name)) return false;
    seen.insert(name);
    return true;
}
}  // namespace

void Animator::OnEnable() { EnabledList<Animator>::Add(this); }
void Animator::OnDisable() { EnabledList<Animator>::Remove(this); }

void Animator::Awake() {
    if (!EnsureController()) return;
    // SetController, Play or a trigger may already have entered a state; going to the default here
    // would lose it.
    if (current_ < 0) Enter(controller_->StateIndex(controller_->defaultState), 0);
    // Posed at once, so the first drawn frame already shows the default state.
    Sample(current_, 0, outRotations_, outPositions_);
    hasOutput_ = true;
    ApplyPose();
}

bool Animator::EnsureController() {
    if (controller_) return true;
    // An empty path does not count as a try, so a path set later still loads. A failed load does
    // count, which keeps later triggers from reading the file and logging again.
    if (triedLoad_ || controller.Empty()) return false;
    triedLoad_ = true;
    std::string error;
    controller_ = AnimatorControllers::Load(controller.path, error);
    if (!controller_) {
        Log::Errorf("{}: the animation controller cannot be used: {}", gameObject().Path(), error);
        return false;
    }
    Bind();
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // Keeps EnsureController from loading the file over this controller, even when it is null.
    triedLoad_ = true;
    current_ = -1;
    // The old output is indexed by the old bones_. With this cleared, the next Enter cuts instead
    // of fading from arrays whose size and order may no longer match.
    hasOutput_ = false;
    fadeDuration_ = fadeElapsed_ = 0;
    if (!controller_) return;
    Bind();
    Enter(controller_->StateIndex(controller_->defaultState), 0);
}

// Gives each distinct bone one index across all states: if the first state moves Hips and Spine
// and the second Spine and Head, they use 0, 1 and 1, 2. stateTracks_ stays parallel to the
// controller's states, and its raw track pointers point into clips that controller_ keeps alive.
void Animator::Bind() {
    bones_.clear();
    stateTracks_.clear();
    missingBones_.clear();
    std::map<std::string, int> index;
    for (const AnimatorState& state : controller_->states) {
        StateTracks st;
        for (const BoneTrack& track : state.clip->tracks) {
            auto it = index.find(track.bone);
            if (it == index.end()) {
                Transform* t = skeleton::FindBone(transform(), track.bone);
                if (!t) {
                    // One missing bone refuses the whole clip, but the loop goes on so that every
                    // missing name is reported, once per binding.
                    st.refused = true;
                    if (std::find(missingBones_.begin(), missingBones_.end(), track.bone) == missingBones_.end()) {
                        missingBones_.push_back(track.bone);
                        Log::Errorf("{}: bone \"{}\" is not in the skeleton of {}; the clip is refused",
                                    state.clip->file, track.bone, gameObject().Path());
                    }
                    continue;
                }
                it = index.emplace(track.bone, int(bones_.size())).first;
                bones_.push_back({t->gameObject().Handle(), t->LocalRotation(), t->LocalPosition()});
            }
            st.tracks.emplace_back(&track, it->second);
        }
        if (st.refused) st.tracks.clear();
        stateTracks_.push_back(std::move(st));
    }
    outRotations_.assign(bones_.size(), Quat(1, 0, 0, 0));
    outPositions_.assign(bones_.size(), Vec3(0));
}

std::string Animator::CurrentState() const {
    const AnimatorState* s = controller_ ? controller_->State(current_) : nullptr;
    return s ? s->name : std::string();
}

bool Animator::HasTrigger(const std::string& trigger) const {
    return controller_ && controller_->HasTrigger(trigger);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!Enabled() || !gameObject().ActiveInHierarchy() || IsDestroying()) return;
    if (!EnsureController()) return;
    const int target = controller_->TargetOf(trigger, current_);
    if (target < 0) {
        if (FirstTime(warnedTriggers_, trigger))
            Log::Warningf("{}: the controller {} has no trigger \"{}\"", gameObject().Path(), controller_->file, trigger);
        return;
    }
    // A looped state asked for again keeps playing; a one-shot one starts over.
    const AnimatorState* s = controller_->State(target);
    if (target == current_ && s->clip->loop) return;
    Enter(target, controller_->CrossFadeInto(target));
}

bool Animator::Play(const std::string& state) {
    if (!EnsureController()) return false;
    const int index = controller_->StateIndex(state);
    if (index < 0) return false;
    Enter(index, controller_->CrossFadeInto(index));
    return true;
}

// Saves the output pose, which during a fade is already a blend, so a new switch starts from the
// pose last shown and does not jump. With a fade of 0, or no output yet, the state cuts in.
// Entering the current state again restarts it and still counts as an entry.
void Animator::Enter(int state, float fade) {
    if (fade > 0 && hasOutput_) {
        fromRotations_ = outRotations_;
        fromPositions_ = outPositions_;
        fadeDuration_ = fade;
    } else {
        fadeDuration_ = 0;
    }
    fadeElapsed_ = 0;
    current_ = state;
    time_ = 0;
    ++entries_;
}

void Animator::Sample(int state, float time, std::vector<Quat>& rotations, std::vector<Vec3>& positions) const {
    rotations.resize(bones_.size());
    positions.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // Starting from rest keeps a bone this state has no keys for from holding the previous
        // state's pose. A track with rotations alone leaves the position at rest.
        rotations[i] = bones_[i].restRotation;
        positions[i] = bones_[i].restPosition;
    }
    const AnimatorState* s = controller_->State(state);
    if (!s || size_t(state) >= stateTracks_.size()) return;
    const float local = s->clip->LocalTime(time);
    for (const auto& [track, bone] : stateTracks_[size_t(state)].tracks) {
        if (track->HasRotation()) rotations[size_t(bone)] = s->clip->SampleRotation(*track, local);
        if (track->HasPosition()) positions[size_t(bone)] = s->clip->SamplePosition(*track, local);
    }
}

void Animator::ApplyPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        GameObject* o = bones_[i].object.Get();
        if (!o) continue;
        o->transform().SetLocalRotation(outRotations_[i]);
        o->transform().SetLocalPosition(outPositions_[i]);
    }
}

void Animator::Step(float dt) {
    if (!controller_ || current_ < 0) return;
    const AnimatorState* s = controller_->State(current_);
    const AnimationClip& clip = *s->clip;
    const float advance = std::max(0.0f, dt * speed);
    const float from = time_;
    time_ += advance * s->speed;
    // The fade ignores the state's own speed: with dt 0.02, speed 0.5 and a state speed of 2, the
    // clip moves 0.02 s and the fade 0.01 s.
    if (fadeDuration_ > 0) fadeElapsed_ += advance;
    const bool ended = !clip.loop && time_ >= clip.length;

    // The pose: the state's clip, blended from the pose at the switch while a fade runs. Built
    // in place (sampling reads nothing of the last pose; a refused state keeps it).
    std::vector<Quat>& rotations = outRotations_;
    std::vector<Vec3>& positions = outPositions_;
    if (!stateTracks_[size_t(current_)].refused) Sample(current_, time_, rotations, positions);
    if (IsInTransition()) {
        const float w = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
        for (size_t i = 0; i < rotations.size(); ++i) {
            rotations[i] = math::Slerp(fromRotations_[i], rotations[i], w);
            positions[i] = math::Lerp(fromPositions_[i], positions[i], w);
        }
    } else {
        fadeDuration_ = 0;
    }
    hasOutput_ = true;
    ApplyPose();

    // Compared instead of current_, which stays the same when an event restarts the same state.
    const uint64_t entry = entries_;
    FireEvents(from, time_, ended);
    if (ended && entry == entries_ && !IsDestroying()) {
        const int next = controller_->NextOf(current_);
        // The next state starts at 0 whatever the overshoot: a 1 s clip that reached 1.01 s does
        // not pass on the 0.01 s.
        Enter(next, controller_->CrossFadeInto(next));
    }
}

void Animator::FireEvents(float from, float to, bool throughEnd) {
    const AnimatorState* s = controller_->State(current_);
    const AnimationClip& clip = *s->clip;
    if (clip.events.empty() || to <= from) return;
    const uint64_t entry = entries_;
    // Each event fires when play passes its time in a cycle: [from, to) in unwrapped time, and
    // its very end for a one-shot clip that finishes now.
    const int firstCycle = clip.loop ? int(std::floor(from / clip.length)) : 0;
    // The cap bounds the work when one step spans a great many cycles of a very short clip.
    const int lastCycle = clip.loop ? std::min(int(std::floor(to / clip.length)), firstCycle + 1000) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& e : clip.events) {
            const float at = float(cycle) * clip.length + e.time;
            // On a looped 1 s clip, an event at 0.5 with play going from 1.4 to 1.6 is tested in
            // cycle 1 as 1.5 and fires. An event exactly at `to` is left to the next step, which
            // starts there, so it does not fire twice. A finished one-shot has no such step, hence
            // throughEnd.
            const bool passed = (at >= from && at < to) || (throughEnd && at >= from && e.time >= clip.length - 1e-6f);
            if (!passed) continue;
            std::string whyNot;
            const int called = CallOperationByName(gameObject(), e.method, e.arg.get(), whyNot);
            if (called == 0 && FirstTime(warnedEvents_, e.method))
                Log::Warningf("{}: animation event \"{}\" of {} reaches no operation of that name{}{}",
                              gameObject().Path(), e.method, clip.file, whyNot.empty() ? "" : ": ", whyNot);
            // An operation that switched state, or disabled or destroyed us, ends this clip's events.
            if (entry != entries_ || !Enabled() || IsDestroying() || !gameObject().ActiveInHierarchy()) return;
        }
    }
}

}  // namespace vantage
