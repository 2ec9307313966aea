/*
 * Turns a character's state into three blend-shape weights each frame and writes them to every
 * face found at start. Start must run first, since it collects the faces and seeds the blink
 * timer. Update reads the ragdoll switch and the animator's state name, moves each weight by a
 * step scaled with the frame time, then pushes all three together. Being fallen overrides blinking
 * and screaming.
 */
#include "engine/anim/FaceExpression.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantage {

namespace {

/// Moves `value` towards `target` by at most `step`.
float Towards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

float FaceExpression::NextGap() {
    // The face's own little generator: blinking must not move the game's seeded draws.
    seed_ = seed_ * 1664525u + 1013904223u;
    // The top 24 bits give 0 up to just below 1, which a float holds exactly; a 3.5 s interval
    // yields gaps from 1.75 to 5.25 s.
    const float unit = float(seed_ >> 8) / float(1u << 24);
    return blinkInterval * (0.5f + unit);
}

void FaceExpression::Start() {
    // Seeded from the object's index, so characters started together do not blink in step.
    seed_ = gameObject().Handle().Id().index * 2654435761u + 1;
    untilBlink_ = NextGap();
    faces_.clear();
    for (SkinnedMeshRenderer* r : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        auto mesh = r->SharedMesh();
        if (!mesh || mesh->BlendShapeIndex("Blink") < 0) continue;
        faces_.push_back({r, mesh->BlendShapeIndex("Blink"), mesh->BlendShapeIndex("Pain"), mesh->BlendShapeIndex("Scream")});
    }
}

void FaceExpression::Wince() { wince_ = 1; }

void FaceExpression::Update() {
    const float dt = Time::DeltaTime();
    const RagdollSwitch* ragdoll = GetComponent<RagdollSwitch>();
    const bool fallen = ragdoll && ragdoll->IsRagdoll();
    const Animator* animator = GetComponent<Animator>();
    const bool screaming = !fallen && animator && animator->CurrentState().find("Scream") != std::string::npos;

    float blink = 0;
    if (fallen) {
        blink = 0.7f;
    } else if (blinkTime_ >= 0) {
        blinkTime_ += dt;
        // Shut fast, open a little slower.
        const float t = blinkTime_ / std::max(blinkLength, 1e-3f);
        // With a 0.16 s blink the lids close in 0.056 s and open over the other 0.104 s.
        blink = t < 0.35f ? t / 0.35f : std::max(0.0f, 1 - (t - 0.35f) / 0.65f);
        if (t >= 1) blinkTime_ = -1;
    } else if ((untilBlink_ -= dt) <= 0 && !screaming) {
        // The gap keeps counting down during a scream, so an overdue blink starts on the first
        // frame after it.
        blinkTime_ = 0;
        untilBlink_ = NextGap();
    }
    wince_ = Towards(wince_, 0, dt / std::max(winceLength, 1e-3f));
    // Taking the larger value lets a hit show at once, while pain left from a fall drains over a
    // quarter second.
    pain_ = fallen ? Towards(pain_, 1, dt * 4) : std::max(wince_, Towards(pain_, 0, dt * 4));
    scream_ = Towards(scream_, screaming ? 1.0f : 0.0f, dt * 6);
    blink_ = blink;
    for (const Face& f : faces_)
        if (SkinnedMeshRenderer* r = f.renderer.Get()) {
            r->SetBlendShapeWeight(f.blink, blink_);
            r->SetBlendShapeWeight(f.pain, pain_);
            r->SetBlendShapeWeight(f.scream, scream_);
        }
}

}  // namespace vantage
