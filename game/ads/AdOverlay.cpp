/*
 * Mirrors the ads that AdScreen reports as widgets on a canvas of their own. Every LateUpdate
 * hands over the screen size, reads the current views, builds a panel for each new id, updates the
 * known ones and destroys those that are gone; then game time is held or released. Clicks, keys
 * and gamepad buttons go back to AdScreen and do not touch the widgets, which follow at the next
 * Sync.
 */
#include "game/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace AdsEngine {

using namespace vantage;
using ads::AdFormat;
using ads::AdRect;
using ads::AdScreen;
using ads::AdView;

namespace {

const Color kDim{0, 0, 0, 0.85f};
const Color kCard{0.10f, 0.12f, 0.17f, 1};
const Color kBanner{0.09f, 0.11f, 0.16f, 0.96f};
const Color kAccent{0.95f, 0.62f, 0.13f, 1};
const Color kInk{0.93f, 0.94f, 0.96f, 1};
const Color kMuted{0.62f, 0.66f, 0.74f, 1};

/// Places `object` at `r`, measured from its parent's top-left corner in screen pixels (the
/// overlay's canvas draws at one reference pixel per screen pixel).
UiRect* Place(GameObject& object, const AdRect& r) {
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) rect = object.AddComponent<UiRect>();
    // Anchor and pivot both sit at the top-left corner, where y grows upwards, while ad rectangles
    // count y downwards. A rectangle at y = 20 therefore gets the position -20.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {r.x, -r.y};
    rect->sizeDelta = {r.width, r.height};
    return rect;
}

GameObject* Child(GameObject& parent, const std::string& name, const AdRect& r) {
    GameObject* o = parent.GetWorld().CreateObject(name, &parent.transform());
    Place(*o, r);
    return o;
}

Text* Label(GameObject& parent, const std::string& name, const AdRect& r, const std::string& text, float size,
            const Color& color, TextAlignment alignment, bool bold = false) {
    GameObject* o = Child(parent, name, r);
    Text* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->bold = bold;
    // Ad copy is shown as written, without reading markup in it.
    t->richText = false;
    return t;
}

UiImage* Fill(GameObject& o, const Color& color, float cornerRadius = 0) {
    UiImage* image = o.AddComponent<UiImage>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

/// How far down the banners in the upper half of the screen reach: the strip the game's screens keep
/// clear of, so a title or a timer box never lies under a banner.
float TopBannersHeight(const std::vector<AdView>& views, float screenHeight) {
    // Stays 0 without a top banner. On a screen 1080 high, a banner at y = 0 with height 90 gives
    // 90, while one at y = 990 ends at 1080, past the middle at 540, and is passed over. A banner
    // that crosses the middle does not count either.
    float reach = 0;
    for (const AdView& v : views)
        if (v.format == AdFormat::Banner && v.rect.y + v.rect.height <= screenHeight / 2)
            reach = std::max(reach, v.rect.y + v.rect.height);
    return reach;
}

std::string Countdown(float seconds) {
    // Rounding up keeps the last second visible: 4.2 shows 5 and 0.1 still shows 1, so "Reward
    // earned" appears no earlier than zero.
    return seconds > 0 ? "Reward in " + std::to_string(int(std::ceil(seconds))) + " s" : "Reward earned";
}

}  // namespace

void AdOverlay::Awake() {
    // The overlay outlives scene changes, and its panels with it, as they are its children.
    gameObject().DontDestroyOnLoad();
    Canvas* canvas = gameObject().AddComponent<Canvas>();
    canvas->sortOrder = kSortOrder;
    // With scaling off and a factor of 1, the pixel rectangles from AdScreen can be used
    // unchanged, which Place depends on.
    canvas->scaleWithScreenSize = false;
    canvas->scaleFactor = 1;
    canvas->keepClearOfTopInset = false;  // the ads are what the inset keeps clear of
    World& world = gameObject().GetWorld();
    banners_ = world.CreateObject("Banners", &transform());
    fullScreen_ = world.CreateObject("FullScreen", &transform());  // a later sibling: drawn above
}

void AdOverlay::OnEnable() {
    // The listener captures this object, so OnDisable has to remove it before the object goes
    // away.
    if (InputSystem* input = InputSystem::Current())
        inputListener_ = input->AddEventListener([this](const SDL_Event& e) { OnInputEvent(e); });
}

void AdOverlay::OnDisable() {
    if (InputSystem* input = InputSystem::Current(); input && inputListener_) input->RemoveEventListener(inputListener_);
    // Cleared even when the input system is already gone, so a stale id is never passed to a later
    // one.
    inputListener_ = 0;
}

// The time hold and the top inset are shared state outside this object and would otherwise stay in
// force after it.
void AdOverlay::OnDestroy() {
    HoldTheGame(false);
    UiLayout::SetTopInset(0);
}

void AdOverlay::LateUpdate() {
    Sync();
    HoldTheGame(AdScreen::Get().HasFullScreenAd());
}

void AdOverlay::HoldTheGame(bool hold) {
    // LateUpdate calls this every frame, but Time hears of changes only. Each Hold is thus paired
    // with one ReleaseHold, and OnDestroy can call it whether or not a hold is in force.
    if (hold == holding_) return;
    holding_ = hold;
    if (hold) Time::Hold();
    else Time::ReleaseHold();
}

void AdOverlay::OnInputEvent(const SDL_Event& e) {
    // Banners leave the keyboard and gamepad to the game.
    if (!AdScreen::Get().HasFullScreenAd()) return;
    // Repeats are skipped, so a key already held down when the ad appears does not close it.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const auto key = KeyFromScancode(e.key.keysym.scancode);
        if (!key || (*key != Key::Escape && *key != Key::Enter && *key != Key::Space && *key != Key::Back)) return;
        AdScreen::Get().CloseFullScreenAd();
        // The press is marked as used whatever the close call did, so the game does not act on the
        // same key, for instance by opening its pause menu.
        Input::UseKeyDown(*key);
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        const auto button = GamepadButtonFromSdl(e.cbutton.button);
        if (!button || (*button != GamepadButton::B && *button != GamepadButton::Back)) return;
        AdScreen::Get().CloseFullScreenAd();
        Input::UseGamepadButtonDown(*button);
    }
}

void AdOverlay::Sync() {
    // The size goes in before the views are read, so that they can be laid out for the current
    // window.
    if (UiSystem* ui = UiSystem::Find()) AdScreen::Get().SetSize(float(ui->ScreenWidth()), float(ui->ScreenHeight()));
    const std::vector<AdView> views = AdScreen::Get().Views();
    std::set<uint64_t> visible;
    for (const AdView& v : views) {
        visible.insert(v.id);
        auto it = shown_.find(v.id);
        // An entry whose panel was destroyed elsewhere is built again; insert_or_assign then
        // replaces the stale handles under the same id.
        if (it == shown_.end() || !it->second.panel.Get()) it = shown_.insert_or_assign(v.id, Build(v)).first;
        Update(it->second, v);
    }
    // Set every frame, so the inset returns to 0 once no top banner is left.
    UiLayout::SetTopInset(TopBannersHeight(views, AdScreen::Get().Height()));
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (visible.count(it->first)) {
            ++it;
            continue;
        }
        gameObject().GetWorld().Destroy(it->second.panel.Get());
        // Continues from the iterator that erase returns, since the erased one is no longer valid.
        it = shown_.erase(it);
    }
}

AdOverlay::Shown AdOverlay::Build(const AdView& v) {
    // The click handlers capture this copy of the id. The view itself belongs to a local list in
    // Sync and is gone by the time of a click.
    const uint64_t id = v.id;
    const bool full = v.format != AdFormat::Banner;
    GameObject* parent = (full ? fullScreen_ : banners_).Get();
    // Falls back to the overlay itself if the group object no longer exists.
    if (!parent) parent = &gameObject();
    Shown s;
    GameObject* panel = Child(*parent, full ? "FullScreenAd" : "BannerAd", v.rect);
    s.panel = panel;
    // Child has already given the panel its UiRect through Place.
    s.rect = panel->GetComponent<UiRect>();
    Fill(*panel, full ? kDim : kBanner);
    if (full) {
        // The promotion opens nothing, so a full-screen ad has no button but its "X".
        panel->AddComponent<ModalPanel>();
    } else {
        Button* body = panel->AddComponent<Button>();
        body->navigable = false;  // a player tabbing through a panel never lands on an ad
        body->onClick.AddListener([id] { AdScreen::Get().PressAd(id); });
    }

    const float W = v.rect.width, H = v.rect.height;
    if (full) {
        // Centred, with margins of 18% at the sides and 20% above and below: on 1920 × 1080 it
        // starts at (345.6, 216) and measures 1228.8 × 648.
        const AdRect card{W * 0.18f, H * 0.2f, W * 0.64f, H * 0.6f};
        GameObject* c = Child(*panel, "Card", card);
        // The card lets the pointer through to the dimmed panel behind it, which still catches it.
        Fill(*c, kCard, 18)->raycastTarget = false;
        // At a height of 1080, 8% is 86.4 and is cut to 72, so the small text is 32.4. At 200 it
        // would be 16 and is raised to 20.
        const float big = std::clamp(H * 0.08f, 20.0f, 72.0f), small = big * 0.45f;
        const float pad = card.width * 0.06f;
        Label(*c, "Badge", {pad, pad, card.width - 2 * pad, small * 1.2f}, v.testAd ? "Test Ad" : "Ad", small,
              kMuted, TextAlignment::UpperLeft);
        Label(*c, "Headline", {pad, card.height * 0.2f, card.width - 2 * pad, big * 1.3f}, v.creative.headline, big,
              kAccent, TextAlignment::MiddleCenter, true);
        Label(*c, "Body", {pad, card.height * 0.42f, card.width - 2 * pad, card.height * 0.3f}, v.creative.body,
              small * 1.2f, kInk, TextAlignment::UpperCenter);
        const bool rewarded = v.format == AdFormat::Rewarded;
        Label(*c, rewarded ? "CallToAction" : "CloseHint", {pad, card.height * 0.78f, card.width - 2 * pad, small * 1.6f},
              rewarded ? v.creative.callToAction : "Close: X, Esc or Enter", small * (rewarded ? 1.2f : 1.0f),
              rewarded ? kAccent : kMuted, TextAlignment::MiddleCenter, rewarded);
        // Placed in the panel, not the card: the card ends at 80% of the height and this line
        // starts at 84%. The handle is kept so that Update can rewrite the seconds.
        if (v.format == AdFormat::Rewarded)
            s.countdown = Label(*panel, "Countdown", {W * 0.18f, H * 0.84f, W * 0.64f, small * 1.6f},
                                Countdown(v.rewardSecondsLeft), small, kMuted, TextAlignment::MiddleCenter);
    } else {
        // A banner 90 pixels high gets text of 32.4; below about 28 pixels the floor of 10 takes
        // over.
        const float size = std::max(10.0f, H * 0.36f);
        Label(*panel, "Headline", {H * 0.25f, 0, W * 0.6f, H}, v.creative.headline, size, kAccent,
              TextAlignment::MiddleLeft, true);
        // Its promotion opens nothing, so it offers nothing to press: only the "Ad" mark.
        Label(*panel, "Badge", {W * 0.55f, 0, W * 0.4f - H * 0.25f, H}, v.testAd ? "Test Ad" : "Ad", size * 0.7f,
              kMuted, TextAlignment::MiddleRight);
    }
    if (!v.closeButton.Empty()) {
        // The close button arrives in screen pixels and is moved into the panel's: with the panel
        // at x = 600, a button at 1300 goes to 700.
        const AdRect r{v.closeButton.x - v.rect.x, v.closeButton.y - v.rect.y, v.closeButton.width,
                       v.closeButton.height};
        GameObject* close = Child(*panel, "Close", r);
        s.close = close;
        // A radius of half the height makes a square button round.
        Fill(*close, {0.2f, 0.2f, 0.22f, 0.95f}, r.height / 2);
        close->AddComponent<Button>()->onClick.AddListener([id] { AdScreen::Get().PressClose(id); });
        Label(*close, "X", {0, 0, r.width, r.height}, "X", r.height * 0.55f, kInk, TextAlignment::MiddleCenter, true);
    }
    return s;
}

void AdOverlay::Update(Shown& s, const AdView& v) {
    // Moves and resizes the panel without touching its anchor and pivot, which Place set when it
    // was built. The y sign is flipped as there.
    if (UiRect* rect = s.rect.Get()) {
        rect->anchoredPosition = {v.rect.x, -v.rect.y};
        rect->sizeDelta = {v.rect.width, v.rect.height};
    }
    // The handle is empty for anything but a rewarded ad, which has the sole countdown.
    if (Text* t = s.countdown.Get()) t->text = Countdown(v.rewardSecondsLeft);
}

// Gives nullptr for an id that is not shown, or whose panel has been destroyed.
GameObject* AdOverlay::ViewObject(uint64_t id) const {
    auto it = shown_.find(id);
    return it == shown_.end() ? nullptr : it->second.panel.Get();
}

// Also gives nullptr while the ad is shown if its view had no close button when the panel was
// built.
GameObject* AdOverlay::CloseControl(uint64_t id) const {
    auto it = shown_.find(id);
    return it == shown_.end() ? nullptr : it->second.close.Get();
}

}  // namespace AdsEngine
