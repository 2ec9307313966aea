#include "engine/kit/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/CharacterMotor.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/input/Bindings.h"
#include "engine/input/FocusPause.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/PlayerOptions.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Selectable.h"

namespace vantage {

namespace {
bool Pressed(const Ref<Selectable>& button) {
    Selectable* s = button.Get();
    return s && s->IsUsable() && s->IsPressedByTouch();
}

// A pause or resume used the keys: no one else acts on them this frame.
void UseKeys() {
    Input::UseBack();
    Input::UseGamepadButtonDown(GamepadButton::Start);
    Input::UseGamepadButtonDown(GamepadButton::B);
}

void ShowIf(const Ref<Selectable>& button, bool shown) {
    if (Selectable* s = button.Get(); s && s->gameObject().ActiveSelf() != shown) s->gameObject().SetActive(shown);
}
}  // namespace

FirstPersonPlayer* InputController::Player() const { return GetComponentInParent<FirstPersonPlayer>(); }

bool InputController::Playable() const {
    FirstPersonPlayer* player = Player();
    return player && !player->IsDead() && Time::TimeScale() > 0 && !ModalPanel::AnyShown();
}

void InputController::Update() {
    if (readDevices) ShowTouchControls();
    // A paused game, a panel or a dead player needs the pointer for the interface; play that goes
    // on takes the mouse back as it was, with no click that would be used up by the lock.
    if (readDevices) {
        if (!Playable()) {
            relock_ = relock_ || Input::CursorLocked();
            reader_.Release();
        } else if (relock_) {
            relock_ = false;
            Input::SetCursorLocked(true);
        }
    }
    Drive(Gather());
}

void InputController::LateUpdate() {
    if (readDevices) ReadPauseKeys();
}

void InputController::ShowTouchControls() {
    const bool touch = Input::TouchSeen();
    ShowIf(fireButton, touch);
    ShowIf(zoomButton, touch);
}

void InputController::ReadPauseKeys() {
    const KitHooks& hooks = KitHooks::Get();
    // The pause key is the player's binding (Escape unless rebound).
    const bool escape = Bindings::Pressed(Action::Pause);
    const bool start = Input::GetGamepadButtonDown(GamepadButton::Start);
    const bool padBack = Input::GetGamepadButtonDown(GamepadButton::B);
    if ((escape || start || padBack) && hooks.resumeRequested && hooks.resumeRequested()) {
        UseKeys();
        return;
    }
    const bool focusLost = Input::FocusLost() && focus_pause::Enabled();
    if (!escape && !start && !focusLost) return;
    if (ModalPanel::AnyShown()) return;  // a panel of its own is up (the game over, an ad)
    if (hooks.pauseRequested && hooks.pauseRequested()) {
        UseKeys();
        return;
    }
    if (escape) reader_.Release();  // nothing to pause: Escape gives the cursor back
}

void InputController::OnDisable() {
    zoomWasHeld_ = false;
    relock_ = false;
    if (readDevices) reader_.Release();
}

KitControls InputController::Gather() {
    // Devices are read only in play: a click on a panel must not lock the cursor behind it.
    KitControls c = readDevices && Playable() ? reader_.Read() : KitControls{};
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

    WeaponController* weapon = player->Weapon();
    if (LookController* look = player->Look()) {
        const Camera* camera = player->ViewCamera();
        const float scale = weapon && camera ? LookController::ScopeViewScale(camera->fieldOfView, weapon->NormalView()) : 1;
        look->Turn(c, player->zoomed, Time::DeltaTime(), scale);
    }
    if (CharacterMotor* motor = player->GetComponentInParent<CharacterMotor>()) motor->SetMoveIntent(c.move, c.run);

    WeaponInventory* inventory = player->Inventory();
    // In the scope the wheel is the zoom level's; outside it, the weapon's.
    const int wheelCycle = player->zoomed ? 0 : c.wheel;
    if (inventory) {
        if (c.selectWeapon > 0) inventory->SwitchTo(c.selectWeapon);
        if (c.cycleWeapon != 0) inventory->Cycle(c.cycleWeapon);
        else if (wheelCycle != 0) inventory->Cycle(wheelCycle);
    }
    if (!weapon) {
        zoomWasHeld_ = zoomHeld;
        return;
    }
    if (OptionsStore::Current().holdToZoom) {
        if (zoomHeld != zoomWasHeld_) weapon->SetZoom(zoomHeld);
    } else if (zoomHeld && !zoomWasHeld_) {
        weapon->ToggleZoom();
    }
    zoomWasHeld_ = zoomHeld;
    if (c.zoomStep != 0) weapon->StepZoomLevel(c.zoomStep);
    if (c.wheel != 0 && wheelCycle == 0) weapon->StepZoomLevel(c.wheel);
    if (c.reload) weapon->Reload();
    if (fireHeld) weapon->PullTrigger();
}

}  // namespace vantage
