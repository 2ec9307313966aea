/*
 * Keeps the registered ad objects and the one full-screen slot, builds the views to draw from them
 * and passes presses on. A placement is listed once, may claim the slot, and gives it up through
 * ReleaseFullScreen or Remove. The list holds plain pointers that are not owned here, so a
 * placement must be removed before it is destroyed.
 */
#include "engine/services/ads/AdScreen.h"

#include <algorithm>

#include "engine/services/Platform.h"

namespace vantage::ads {

AdScreen& AdScreen::Get() {
    static AdScreen screen;
    return screen;
}

void AdScreen::SetSize(float widthPixels, float heightPixels) {
    width_ = std::max(1.0f, widthPixels);
    height_ = std::max(1.0f, heightPixels);
}

float AdScreen::DensityScale() { return Display::DensityScale(); }

std::vector<AdView> AdScreen::Views() const {
    std::vector<AdView> out;
    // The slot holder is skipped here and appended last, so it ends up on top whatever its place
    // in the list.
    for (Placement* p : placements_)
        if (p != fullScreen_ && p->OnScreen()) out.push_back(p->View());
    if (fullScreen_ && fullScreen_->OnScreen()) out.push_back(fullScreen_->View());
    return out;
}

bool AdScreen::CloseFullScreenAd() {
    if (!fullScreen_) return false;
    fullScreen_->PressClose();
    return true;
}

Placement* AdScreen::Find(uint64_t id) const {
    for (Placement* p : placements_)
        if (p->OnScreen() && p->View().id == id) return p;
    return nullptr;
}

bool AdScreen::PressClose(uint64_t id) {
    Placement* p = Find(id);
    // An ad on screen without a close control also gives false, and its PressClose is not called.
    if (!p || p->View().closeButton.Empty()) return false;
    p->PressClose();
    return true;
}

bool AdScreen::PressAd(uint64_t id) {
    Placement* p = Find(id);
    if (!p) return false;
    p->PressBody();
    return true;
}

Creative AdScreen::MakeCreative(AdFormat format, uint64_t serial) const {
    if (creatives_) return creatives_(format, serial);
    return {"Vantage", "A sniper's game", "Play"};
}

void AdScreen::Add(Placement* placement) {
    if (std::find(placements_.begin(), placements_.end(), placement) == placements_.end())
        placements_.push_back(placement);
}

void AdScreen::Remove(Placement* placement) {
    placements_.erase(std::remove(placements_.begin(), placements_.end(), placement), placements_.end());
    if (fullScreen_ == placement) fullScreen_ = nullptr;
}

bool AdScreen::ClaimFullScreen(Placement* placement) {
    // The present holder may claim again and gets true.
    if (fullScreen_ && fullScreen_ != placement) return false;
    fullScreen_ = placement;
    return true;
}

void AdScreen::ReleaseFullScreen(Placement* placement) {
    if (fullScreen_ == placement) fullScreen_ = nullptr;
}

}  // namespace vantage::ads
