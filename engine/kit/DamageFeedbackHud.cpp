/*
 * Notices hurts by comparing the player's health and shot count with those of the frame before, so
 * nothing has to call the HUD when damage falls. A change starts the flash and places the arrow
 * once; from then on Fade runs each Update with the share of time left.
 */
#include "engine/kit/DamageFeedbackHud.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace vantage {

// The offset is measured along the view's own axes: a source due right gives atan2(1, 0) = 90, one
// due left gives -90, returned as 270.
float DamageFeedbackHud::Bearing(const Vec3& eye, const Vec3& forward, const Vec3& right, const Vec3& source) {
    const Vec3 to = source - eye;
    const float degrees = std::atan2(glm::dot(to, right), glm::dot(to, forward)) * 180.0f / float(M_PI);
    return degrees < 0 ? degrees + 360 : degrees;
}

const char* DamageFeedbackHud::ArrowFor(float bearing) {
    static const char* const kArrows[8] = {"\u2191", "\u2197", "\u2192", "\u2198",
                                           "\u2193", "\u2199", "\u2190", "\u2196"};
    // Half an octant is added so that each arrow covers 22.5 degrees to either side of its
    // direction: 350 becomes 12.5 after the wrap and gives index 0, while 100 becomes 122.5 and
    // gives index 2.
    const int octant = int(std::floor(std::fmod(bearing + 22.5f + 360.0f, 360.0f) / 45.0f)) % 8;
    return kArrows[octant];
}

void DamageFeedbackHud::Update() {
    FirstPersonPlayer* p = player.Get();
    if (!p) return;
    const double now = Time::RealTimeSinceStart();
    // The starting value -1 means nothing is recorded yet, so the first frame with a player does
    // not flash.
    const bool hurt = lastHitPoints_ >= 0 && p->hitPoints < lastHitPoints_;
    const bool shotAt = lastShotsAt_ >= 0 && p->ShotsAt() != lastShotsAt_;
    if (hurt || shotAt) {
        flashUntil_ = now + flashSeconds;
        Vec3 source;
        arrowKnown_ = false;
        if (p->LastHitFrom(source)) {
            const Transform* eye = p->ViewCamera() ? &p->ViewCamera()->transform() : &p->transform();
            // Taken at the moment of the hit, so the arrow stays put if the player turns during
            // the fade.
            const float bearing = Bearing(eye->Position(), eye->Forward(), eye->Right(), source);
            if (Text* arrow = directionArrow.Get()) {
                arrow->text = ArrowFor(bearing);
                if (UiRect* rect = arrow->GetComponent<UiRect>()) {
                    const float a = bearing * float(M_PI) / 180.0f;
                    // Sine goes to x and cosine to y because the bearing starts at the top and
                    // runs clockwise: 90 puts the arrow at (230, 0) with the default radius.
                    rect->anchoredPosition = {arrowRadius * std::sin(a), arrowRadius * std::cos(a)};
                }
                arrowKnown_ = true;
            }
        }
    }
    // Stored after the comparison and also when health rises, so the next loss is measured from
    // the latest value.
    lastHitPoints_ = p->hitPoints;
    lastShotsAt_ = p->ShotsAt();
    const float left = float(flashUntil_ - now);
    Fade(left > 0 && flashSeconds > 0 ? left / flashSeconds : 0);
}

// `t` runs from 1 at the hit down to 0, where both widgets are switched off.
void DamageFeedbackHud::Fade(float t) {
    if (GameObject* edges = edgeFlash.Get()) {
        if (edges->ActiveSelf() != (t > 0)) edges->SetActive(t > 0);
        edges->ForEachComponentInChildren<UiImage>(true, [&](UiImage& image) { image.color.a = flashAlpha * t; });
    }
    if (Text* arrow = directionArrow.Get()) {
        const bool shown = t > 0 && arrowKnown_;
        if (arrow->gameObject().ActiveSelf() != shown) arrow->gameObject().SetActive(shown);
        arrow->color.a = t;
    }
}

}  // namespace vantage
