/*
 * Fits the crosshair's widgets to the player's options and the window. Apply does this in two
 * independent steps, each guarded by the values it last used: readable sizes follow the canvas
 * scale, while style, size and colour follow the options. The readable scale goes on the dot and
 * the lines themselves and the player's size on this object, so for widgets below it the two
 * multiply.
 */
#include "engine/kit/CrosshairLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/services/PlayerOptions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorTags.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace vantage {

namespace {
void ShowIf(const ObjectHandle& h, bool on) {
    if (GameObject* o = h.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
}
}  // namespace

// Returns 0 while there is no canvas above or no UI system; Apply then leaves `readableAt_` alone
// and tries again on its next call.
float CrosshairLook::CanvasScale() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const UiSystem* ui = UiSystem::Find();
    if (!canvas || !ui) return 0;
    return canvas->ScaleFor(float(ui->ScreenWidth()), float(ui->ScreenHeight()));
}

void CrosshairLook::KeepDotReadable(float canvasScale) {
    GameObject* shown = dot.Get();
    const UiRect* box = shown ? shown->GetComponent<UiRect>() : nullptr;
    if (!box) return;
    const float across = std::max(box->sizeDelta.x, box->sizeDelta.y) * canvasScale;
    // A 6 unit box at canvas scale 0.5 is 3 pixels across, so with a minimum of 4 it grows by 4/3.
    // A box without size keeps scale 1, which also avoids dividing by zero.
    const float grow = across > 0 && across < minimumDotPixels ? minimumDotPixels / across : 1;
    const Vec3 scale(grow, grow, 1);
    if (shown->transform().LocalScale() != scale) shown->transform().SetLocalScale(scale);
}

// A line only thickens: growing along would close the open middle round the dot.
void CrosshairLook::KeepLinesReadable(float canvasScale) {
    for (const ObjectHandle& handle : lines) {
        GameObject* line = handle.Get();
        const UiRect* box = line ? line->GetComponent<UiRect>() : nullptr;
        if (!box) continue;
        float thinnest = 0;  // the coloured fill, inside the line's dark edge
        line->ForEachComponentInChildren<UiRect>(true, [&](const UiRect& part) {
            const float thin = std::min(part.sizeDelta.x, part.sizeDelta.y);
            // Sizes of zero or less are passed over, because 0 stands for "nothing measured yet"
            // in `thinnest`.
            if (thin > 0 && (thinnest == 0 || thin < thinnest)) thinnest = thin;
        });
        const float wide = thinnest * canvasScale;
        const float grow = wide > 0 && wide < minimumLinePixels ? minimumLinePixels / wide : 1;
        // The longer side tells which way the line runs, and the other axis is scaled. A 12 by 4
        // line whose fill is 2 thick shows 1 pixel of it at canvas scale 0.5, so for a minimum of
        // 2 it gets scale (1, 2, 1).
        const bool lying = box->sizeDelta.x >= box->sizeDelta.y;
        const Vec3 scale(lying ? 1 : grow, lying ? grow : 1, 1);
        if (line->transform().LocalScale() != scale) line->transform().SetLocalScale(scale);
    }
}

void CrosshairLook::Apply() {
    // This comes before the early return below, so a resized window is handled even when no option
    // has changed.
    if (const float canvasScale = CanvasScale(); canvasScale > 0 && canvasScale != readableAt_) {
        readableAt_ = canvasScale;
        KeepDotReadable(canvasScale);
        KeepLinesReadable(canvasScale);
    }
    const PlayerOptions& o = OptionsStore::Current();
    if (int(o.crosshairStyle) == appliedStyle_ && o.crosshairSize == appliedSize_ && o.crosshairColor == appliedColour_)
        return;
    appliedStyle_ = int(o.crosshairStyle);
    appliedSize_ = o.crosshairSize;
    appliedColour_ = o.crosshairColor;
    // Written as two exclusions, so a style that is neither Dot nor Cross shows both parts.
    const bool cross = o.crosshairStyle != CrosshairStyle::Dot;
    const bool withDot = o.crosshairStyle != CrosshairStyle::Cross;
    for (const ObjectHandle& line : lines) ShowIf(line, cross);
    ShowIf(dot, withDot);
    const Vec3 scale(o.crosshairSize, o.crosshairSize, 1);
    if (transform().LocalScale() != scale) transform().SetLocalScale(scale);
    const auto colour = ParseTagColour(o.crosshairColor);
    // A colour that does not parse leaves the images as they are; style and size have been applied
    // by then.
    if (!colour) return;
    for (UiImage* image : gameObject().GetComponentsInChildren<UiImage>(true)) {
        // An edge is matched by the image's own object, so an image on a child of an edge object
        // still takes the colour.
        const bool edge = std::any_of(edges.begin(), edges.end(),
                                      [&](const ObjectHandle& h) { return h.Get() == &image->gameObject(); });
        if (!edge) image->color = Color{colour->r, colour->g, colour->b, image->color.a};
    }
}

}  // namespace vantage
