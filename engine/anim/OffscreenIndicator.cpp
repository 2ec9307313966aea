/*
 * Draws arrows for world markers from a pool of child widgets. Markers and HUDs enter shared lists
 * while enabled; Refresh walks the marker list, asks PlaceIndicator for a pixel and an angle, and
 * gives each marker to show the next arrow in the pool. Arrows are created on demand, reused by
 * position rather than tied to a marker, and hidden when left over.
 */
#include "engine/anim/OffscreenIndicator.h"

#include "engine/anim/IndicatorMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace vantage {

Vec3 OffscreenIndicator::Point() const { return transform().Position() + offset; }
const std::vector<OffscreenIndicator*>& OffscreenIndicator::All() { return EnabledList<OffscreenIndicator>::Items(); }
void OffscreenIndicator::OnEnable() { EnabledList<OffscreenIndicator>::Add(this); }
void OffscreenIndicator::OnDisable() { EnabledList<OffscreenIndicator>::Remove(this); }

void OffscreenIndicatorHud::OnEnable() { EnabledList<OffscreenIndicatorHud>::Add(this); }

void OffscreenIndicatorHud::OnDisable() {
    EnabledList<OffscreenIndicatorHud>::Remove(this);
    // The arrows are separate child objects, so they would stay visible if only this component
    // were switched off.
    for (const ObjectHandle& a : arrows_)
        if (GameObject* o = a.Get()) o->SetActive(false);
}

GameObject* OffscreenIndicatorHud::Arrow(size_t index) {
    // Grows the pool up to the index asked for; new arrows start hidden until Refresh has placed
    // them.
    while (arrows_.size() <= index) {
        GameObject* o = gameObject().GetWorld().CreateObject("IndicatorArrow", &transform());
        o->SetLayer(gameObject().Layer());
        auto* rect = o->AddComponent<UiRect>();
        // Anchored to the bottom-left corner, the origin PlaceIndicator measures from.
        rect->anchorMin = rect->anchorMax = Vec2(0, 0);
        rect->pivot = Vec2(0.5f, 0.5f);
        auto* image = o->AddComponent<UiImage>();
        image->raycastTarget = false;
        image->sprite = arrowSprite;
        image->cornerRadius = arrowSprite.Empty() ? 6 : 0;
        o->SetActive(false);
        arrows_.push_back(o->Handle());
    }
    return arrows_[index].Get();
}

void OffscreenIndicatorHud::Refresh() {
    Camera* camera = Camera::Main();
    const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFor(screen.x, screen.y) : 1.0f;
    const World& world = gameObject().GetWorld();

    // Margins go from reference to screen pixels here and positions go back below: at scale 2, a
    // margin of 48 becomes 96 pixels.
    const Vec2 margins = Vec2(margin, verticalMargin < 0 ? margin : verticalMargin) * scale;
    size_t used = 0;
    if (camera) {
        const Mat4 viewProjection = camera->ViewProjectionMatrix(screen.x / screen.y);
        for (OffscreenIndicator* marker : OffscreenIndicator::All()) {
            // The list spans all worlds, so markers of other worlds are skipped.
            if (&marker->gameObject().GetWorld() != &world || marker->IsDestroying()) continue;
            const IndicatorPlacement p = PlaceIndicator(viewProjection, marker->Point(), screen, margins);
            if (p.onScreen && !marker->showOnScreen) continue;
            // Counts only markers that are shown, which keeps the used arrows at the front of the
            // pool.
            GameObject* arrow = Arrow(used++);
            if (!arrow) continue;
            auto* rect = arrow->GetComponent<UiRect>();
            rect->anchoredPosition = p.position / scale;
            rect->sizeDelta = arrowSize;
            arrow->GetComponent<UiImage>()->color = marker->color;
            // The picture points up: turned towards the marker.
            arrow->transform().SetLocalRotation(math::Euler(0, 0, p.angle - 90));
            arrow->SetActive(true);
        }
    }
    // Without a main camera nothing was used, so this hides every arrow.
    for (size_t i = used; i < arrows_.size(); ++i)
        if (GameObject* o = arrows_[i].Get()) o->SetActive(false);
}

}  // namespace vantage
