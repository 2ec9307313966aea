#include "engine/kit/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/ui/Selectable.h"

namespace vantage {

namespace {
bool Pressed(const Ref<Selectable>& button) {
    Selectable* s = button.Get();
    return s && s->IsUsable() && s->IsPressed();
}
}  // namespace

FirstPersonPlayer* InputController::Player() const { return GetComponentInParent<FirstPersonPlayer>(); }

bool InputController::Playable() const {
    FirstPersonPlayer* player = Player();
    return player && !player->IsDead() && Time::TimeScale() > 0;
}

void InputController::Update() {
    const KitControls c = Gather();
    // A paused game or a dead player needs the pointer for the panels.
    if (readDevices && !Playable()) reader_.Release();
    Drive(c);
}

void InputController::OnDisable() {
    zoomWasHeld_ = false;
    if (readDevices) reader_.Release();
}

KitControls InputController::Gather() {
    KitControls c = readDevices ? reader_.Read() : KitControls{};
    c.fireButton = c.fireButton || Pressed(fireButton);
    c.zoomButton = c.zoomButton || Pressed(zoomButton);
    if (scriptFireFrames_ > 0) {
        c.fireButton = true;
        --scriptFireFrames_;
    }
    return c;
}

void InputController::Drive(const KitControls& c) {
    if (!Playable()) return;
    FirstPersonPlayer* player = Player();
    const bool fireHeld = c.FireHeld();
    const bool zoomHeld = c.ZoomHeld();
    const KitHooks& hooks = KitHooks::Get();
    if (fireHeld && hooks.fireControlHeld) hooks.fireControlHeld();
    if (zoomHeld && hooks.zoomControlHeld) hooks.zoomControlHeld();

    if (LookController* look = player->Look()) look->Turn(c, player->zoomed, Time::DeltaTime());

    WeaponInventory* inventory = player->Inventory();
    if (inventory) {
        if (c.selectWeapon > 0) inventory->SwitchTo(c.selectWeapon);
        if (c.cycleWeapon != 0) inventory->Cycle(c.cycleWeapon);
    }
    WeaponController* weapon = player->Weapon();
    if (!weapon) {
        zoomWasHeld_ = zoomHeld;
        return;
    }
    if (zoomHeld && !zoomWasHeld_) weapon->ToggleZoom();
    zoomWasHeld_ = zoomHeld;
    if (c.zoomStep != 0) weapon->StepZoomLevel(c.zoomStep);
    if (c.reload) weapon->Reload();
    if (fireHeld) weapon->PullTrigger();
}

}  // namespace vantage
