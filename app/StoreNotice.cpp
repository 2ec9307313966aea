/*
 * Puts up to two strips on a canvas of its own and decides on each LateUpdate which of them shows.
 * Create makes the object, hands it the store and runs one update at once. Awake builds both
 * strips hidden, and LateUpdate then reads the store and fills in the texts. The text getters read
 * back from the same strips, so they report what is shown and not what the store says.
 */
#include "app/StoreNotice.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace vantage::app {

namespace {

const Color kBackground{0.06f, 0.07f, 0.10f, 0.88f};
const Color kWarning{1.0f, 0.78f, 0.30f, 1};

/// A strip anchored to the top or bottom edge of the screen, with its label; hidden.
GameObject* Strip(GameObject& parent, const std::string& name, bool top, float height, float fontSize,
                  bool closes, Ref<Text>& label) {
    World& world = parent.GetWorld();
    GameObject* strip = world.CreateObject(name, &parent.transform());
    UiRect* rect = strip->AddComponent<UiRect>();
    // Both anchors sit on one edge across the full width, so a width delta of 0 keeps the strip as
    // wide as its parent and the pivot makes its height grow inward from that edge.
    rect->anchorMin = {0, top ? 1.0f : 0.0f};
    rect->anchorMax = {1, top ? 1.0f : 0.0f};
    rect->pivot = {0.5f, top ? 1.0f : 0.0f};
    rect->sizeDelta = {0, height};
    UiImage* back = strip->AddComponent<UiImage>();
    back->color = kBackground;
    // The persistent notice never stands in the way of the game's own buttons; the one-time
    // notice is closed by a click on it.
    back->raycastTarget = closes;
    // The listener holds a handle and looks the strip up at the click, so it does nothing if the
    // strip is gone by then.
    if (closes) strip->AddComponent<Button>()->onClick.AddListener([strip = ObjectHandle(strip)] {
        if (GameObject* s = strip.Get()) s->SetActive(false);
    });

    GameObject* textObject = world.CreateObject("Text", &strip->transform());
    UiRect* textRect = textObject->AddComponent<UiRect>();
    textRect->Stretch();
    textRect->sizeDelta = {-32, -8};
    Text* text = textObject->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = kWarning;
    text->alignment = TextAlignment::MiddleCenter;
    // The texts carry a file path and the store's own reason, which must appear as they are and
    // not be read as markup.
    text->richText = false;
    label = text;
    strip->SetActive(false);
    return strip;
}

}  // namespace

StoreNotice* StoreNotice::Create(Store& store) {
    GameObject* o = Runtime::Get().GetWorld().CreateObject("StoreNotice");
    StoreNotice* notice = o->AddComponent<StoreNotice>();
    notice->store_ = &store;
    notice->LateUpdate();
    return notice;
}

void StoreNotice::Awake() {
    gameObject().DontDestroyOnLoad();
    Canvas* canvas = gameObject().AddComponent<Canvas>();
    canvas->sortOrder = kSortOrder;
    damaged_ = Strip(gameObject(), "Damaged", true, 96, 34, true, damagedText_);
    unsaved_ = Strip(gameObject(), "Unsaved", false, 60, 32, false, unsavedText_);
}

void StoreNotice::LateUpdate() {
    // The store is set only after AddComponent, so an update before that has nothing to read.
    if (!store_) return;
    const double now = Time::RealTimeSinceStart();
    // A negative damagedUntil_ means not yet shown. Shown at second 5, it becomes 65 and never
    // goes back, so a strip closed by a click does not return.
    if (damagedUntil_ < 0 && !store_->DamagedCopy().empty()) {
        damagedUntil_ = now + kDamagedSeconds;
        if (Text* t = damagedText_.Get())
            t->text = "Your saved progress could not be read, so the game starts afresh. The old file was kept as " +
                      store_->DamagedCopy().string() + "  (click to close)";
        if (GameObject* d = damaged_.Get()) d->SetActive(true);
    }
    if (GameObject* d = damaged_.Get(); d && d->ActiveSelf() && now >= damagedUntil_) d->SetActive(false);

    const std::string problem = store_->WriteProblem();
    // A store that is not persistent shows its problem at once; a persistent one stays quiet at 29
    // failed commits and speaks at 30. This is worked out afresh each time, so the strip goes when
    // the problem does.
    const bool show = !problem.empty() && (!store_->Persistent() || store_->FailedCommits() >= kFailuresBeforeNotice);
    if (Text* t = unsavedText_.Get()) t->text = show ? "progress cannot be saved: " + problem : "";
    if (GameObject* u = unsaved_.Get()) u->SetActive(show);
}

std::string StoreNotice::DamagedText() const {
    const GameObject* d = damaged_.Get();
    const Text* t = damagedText_.Get();
    // Closing the strip leaves its text in place, so the active check is what makes the result
    // empty.
    return d && t && d->ActiveSelf() ? t->text : "";
}

std::string StoreNotice::UnsavedText() const {
    const GameObject* u = unsaved_.Get();
    const Text* t = unsavedText_.Get();
    return u && t && u->ActiveSelf() ? t->text : "";
}

}  // namespace vantage::app
