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

void CrosshairLook::KeepDotReadable() {
    GameObject* shown = dot.Get();
    const UiRect* box = shown ? shown->GetComponent<UiRect>() : nullptr;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const UiSystem* ui = UiSystem::Find();
    if (!box || !canvas || !ui) return;
    const float across = std::max(box->sizeDelta.x, box->sizeDelta.y) *
                         canvas->ScaleFor(float(ui->ScreenWidth()), float(ui->ScreenHeight()));
    const float grow = across > 0 && across < minimumDotPixels ? minimumDotPixels / across : 1;
    const Vec3 scale(grow, grow, 1);
    if (shown->transform().LocalScale() != scale) shown->transform().SetLocalScale(scale);
}

void CrosshairLook::Apply() {
    KeepDotReadable();
    const PlayerOptions& o = OptionsStore::Current();
    if (int(o.crosshairStyle) == appliedStyle_ && o.crosshairSize == appliedSize_ && o.crosshairColor == appliedColour_)
        return;
    appliedStyle_ = int(o.crosshairStyle);
    appliedSize_ = o.crosshairSize;
    appliedColour_ = o.crosshairColor;
    const bool cross = o.crosshairStyle != CrosshairStyle::Dot;
    const bool withDot = o.crosshairStyle != CrosshairStyle::Cross;
    for (const ObjectHandle& line : lines) ShowIf(line, cross);
    ShowIf(dot, withDot);
    const Vec3 scale(o.crosshairSize, o.crosshairSize, 1);
    if (transform().LocalScale() != scale) transform().SetLocalScale(scale);
    const auto colour = ParseTagColour(o.crosshairColor);
    if (!colour) return;
    for (UiImage* image : gameObject().GetComponentsInChildren<UiImage>(true)) {
        const bool edge = std::any_of(edges.begin(), edges.end(),
                                      [&](const ObjectHandle& h) { return h.Get() == &image->gameObject(); });
        if (!edge) image->color = Color{colour->r, colour->g, colour->b, image->color.a};
    }
}

}  // namespace vantage
