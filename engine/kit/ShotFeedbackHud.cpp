/*
 * Polls the player's weapon controller and inventory every frame and copies what they report into
 * the HUD's objects. A new shot is noticed by comparing the report's running count with the last
 * count seen, so several shots between two frames show as one, judged by the last. Without a
 * player or weapon the labels go blank and the ring hides.
 */
#include "engine/kit/ShotFeedbackHud.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace vantage {

namespace {
void SetShown(const ObjectHandle& h, bool shown) {
    if (GameObject* o = h.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
}  // namespace

void ShotFeedbackHud::Update() {
    FirstPersonPlayer* p = player.Get();
    WeaponController* weapon = p ? p->Weapon() : nullptr;
    const double now = Time::RealTimeSinceStart();
    if (weapon) {
        const ShotReport& shot = weapon->LastShot();
        if (shot.shotsFired != seenShots_) {
            seenShots_ = shot.shotsFired;
            // A miss changes nothing here, so a marker from an earlier hit runs out its time. With
            // 0.35 seconds, a hit at 10.0 shows until 10.35, and another at 10.2 moves the end to
            // 10.55.
            if (shot.bodyPart) {
                markerUntil_ = now + markerSeconds;
                ShowMarkers(!shot.head, shot.head);
            }
        }
    }
    if (now >= markerUntil_) ShowMarkers(false, false);

    WeaponInventory* inventory = p ? p->Inventory() : nullptr;
    if (Text* label = ammoLabel.Get())
        label->text = inventory && inventory->CurrentId() > 0
                          ? fmt::format("{} / {}", inventory->MagazineAmmo(), inventory->ReserveAmmo())
                          : std::string();
    if (Text* label = weaponLabel.Get()) {
        const WeaponRecord* current = inventory ? inventory->Current() : nullptr;
        label->text = current ? current->name : std::string();
    }
    if (UiImage* ring = reloadRing.Get()) {
        const bool reloading = weapon && weapon->IsReloading();
        // The ring's whole object is switched, so anything below it hides too.
        SetShown(ObjectHandle(&ring->gameObject()), reloading);
        ring->fillAmount = reloading ? weapon->ReloadProgress() : 0;
    }
}

void ShotFeedbackHud::ShowMarkers(bool hit, bool head) {
    SetShown(hitMarker, hit);
    SetShown(headshotMarker, head);
}

}  // namespace vantage
