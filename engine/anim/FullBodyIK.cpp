/*
 * Pulls arms and legs onto goals by running a two-bone solver on each complete limb. Awake looks
 * up the bones once, and Solve then picks a goal per limb: an active target first, a pinned foot
 * position second, otherwise the limb keeps its animated pose. Solve has to be called after the
 * animation has posed the bones, since it corrects what it finds there.
 */
#include "engine/anim/FullBodyIK.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/render/EnabledList.h"

namespace vantage {

namespace {
// Rows follow the order of the Limb enum, which indexes them, and run from the root of the limb to
// its tip.
constexpr const char* kChainBones[FullBodyIK::LimbCount][3] = {
    {"LeftUpLeg", "LeftLeg", "LeftFoot"},
    {"RightUpLeg", "RightLeg", "RightFoot"},
    {"LeftArm", "LeftForeArm", "LeftHand"},
    {"RightArm", "RightForeArm", "RightHand"},
};

ObjectHandle Find(Transform& root, const char* name) {
    Transform* t = skeleton::FindBone(root, name);
    return t ? t->gameObject().Handle() : ObjectHandle();
}
}  // namespace

void FullBodyIK::Awake() {
    for (int i = 0; i < LimbCount; ++i)
        chains_[size_t(i)] = {Find(transform(), kChainBones[i][0]), Find(transform(), kChainBones[i][1]),
                              Find(transform(), kChainBones[i][2])};
}

void FullBodyIK::OnEnable() {
    EnabledList<FullBodyIK>::Add(this);
    // Forgets the old pins, so the next Solve with pinFeet takes new ones where the feet are then.
    pinsTaken_ = false;
}

void FullBodyIK::OnDisable() { EnabledList<FullBodyIK>::Remove(this); }

bool FullBodyIK::HasLimb(Limb limb) const {
    // Handles are resolved on each call, so a limb drops out as soon as one of its bones no longer
    // resolves.
    const Chain& c = chains_[size_t(limb)];
    return c.upper.Get() && c.lower.Get() && c.end.Get();
}

void FullBodyIK::Solve() {
    // Pins are taken before any limb is solved, so they hold the animated foot positions in world
    // space.
    if (pinFeet && !pinsTaken_) {
        for (int foot = LeftFoot; foot <= RightFoot; ++foot)
            if (HasLimb(Limb(foot))) pinned_[size_t(foot)] = chains_[size_t(foot)].end->transform().Position();
        pinsTaken_ = true;
    }
    // Same order as the Limb enum, because the loop index selects both target and chain.
    const ObjectHandle targets[LimbCount] = {leftFootTarget, rightFootTarget, leftHandTarget, rightHandTarget};
    for (int limb = 0; limb < LimbCount; ++limb) {
        if (!HasLimb(Limb(limb))) continue;
        const Chain& c = chains_[size_t(limb)];
        Vec3 goal;
        GameObject* t = targets[limb].Get();
        if (t && t->ActiveInHierarchy()) {  // a hidden weapon's grip is not held
            goal = t->transform().Position();
        } else if (pinFeet && limb <= RightFoot) {
            goal = pinned_[size_t(limb)];
        } else {
            continue;
        }
        // Knees bend forward, elbows backward, relative to the character.
        const Vec3 hint = limb <= RightFoot ? transform().Forward() : -transform().Forward();
        ik::SolveTwoBone(c.upper->transform(), c.lower->transform(), c.end->transform(), goal, hint, weight,
                         limb <= RightFoot);
    }
}

}  // namespace vantage
