/*
 * Rescales an object each late update so that its height on the main camera's screen stays between
 * two limits, and hides its renderers when it is nearer than a set depth. The first update
 * captures the made scale, and later scales are computed from that, so they do not build up from
 * frame to frame.
 */
#include "engine/render/ScreenHeightClamp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vantage {

float ScreenHeightClamp::ScaleFor(float height, float depth, float viewHeightPerUnit, float minPixels,
                                  float maxPixels, float hideNearer) {
    // Tested first, so with hideNearer at 0 a depth of -2 gives 0, not the 1 returned below.
    if (depth < hideNearer) return 0;
    // Behind the camera or degenerate: nothing to fit, keep the made size.
    if (!(depth > 0) || !(height > 0) || !(viewHeightPerUnit > 0)) return 1;
    const float pixels = height / (viewHeightPerUnit * depth) * kReferenceRows;
    const float lo = std::max(minPixels, 0.0f), hi = std::max(maxPixels, lo);
    // With limits 20 and 40, a height of 10 pixels gives 20 / 10 = 2, one of 50 gives 0.8, and one
    // of 30 gives 1.
    return std::clamp(pixels, lo, hi) / pixels;
}

void ScreenHeightClamp::LateUpdate() {
    if (!captured_) {
        captured_ = true;
        madeScale_ = transform().LocalScale();
        size_t renderers = 0;
        gameObject().ForEachComponentInChildren<Renderer>(true, [&renderers](Renderer&) { ++renderers; });
        hiddenRenderers_.reserve(renderers);
    }
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const float depth = (cam->ViewMatrix() * Vec4(transform().Position(), 1)).z;
    const float viewHeightPerUnit = 2 * std::tan(glm::radians(std::clamp(cam->fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const Transform* parent = transform().Parent();
    const float worldHeight = height * std::fabs(madeScale_.y * (parent ? parent->LossyScale().y : 1.0f));
    const float s = ScaleFor(worldHeight, depth, viewHeightPerUnit, minPixels, maxPixels, hideNearer);
    Show(s > 0);
    if (s > 0) transform().SetLocalScale(madeScale_ * s);
}

void ScreenHeightClamp::Show(bool shown) {
    if (shown == !hidden_) return;
    hidden_ = !shown;
    // Visited, not collected, and into room taken at the first frame: a steady frame allocates nothing.
    if (hidden_) {
        hiddenRenderers_.clear();
        gameObject().ForEachComponentInChildren<Renderer>(false, [this](Renderer& r) {
            if (!r.Enabled()) return;
            r.SetEnabled(false);
            hiddenRenderers_.push_back(&r);
        });
    } else {
        // Only renderers this component switched off come back on; one that was already disabled
        // stays so.
        gameObject().ForEachComponentInChildren<Renderer>(false, [this](Renderer& r) {
            if (std::find(hiddenRenderers_.begin(), hiddenRenderers_.end(), &r) != hiddenRenderers_.end())
                r.SetEnabled(true);
        });
        hiddenRenderers_.clear();
    }
}

}  // namespace vantage
