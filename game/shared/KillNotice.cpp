/*
 * Shows a timed kill label: EnemyDied writes the text and sets a deadline, and Update hides the
 * label once real time reaches it.
 */
#include "game/shared/KillNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/ui/Text.h"
#include "game/shared/EventHandler.h"
#include "game/shared/ModeRegistry.h"

using namespace vantage;

namespace {
// Modes are tried in ModeKind order, and the first whose player holds a weapon decides; with none,
// the shot counts as no headshot.
bool LastShotWasHead() {
    for (int k = 0; k < int(ModeKind::Count); ++k)
        if (ModeController* mode = ModeRegistry::Find(ModeKind(k)))
            if (FirstPersonPlayer* player = mode->ModePlayer())
                if (WeaponController* weapon = player->Weapon()) return weapon->LastShot().head;
    return false;
}

void Show(Text* label, bool shown) {
    if (label && label->gameObject().ActiveSelf() != shown) label->gameObject().SetActive(shown);
}
}  // namespace

void KillNotice::OnEnable() { EventHandler::enemyDeath.Subscribe(this, &KillNotice::EnemyDied); }

void KillNotice::OnDisable() {
    EventHandler::enemyDeath.Unsubscribe(this, &KillNotice::EnemyDied);
    // Update no longer runs once disabled, so a label still showing would stay up.
    Show(label.Get(), false);
}

void KillNotice::EnemyDied() {
    Text* text = label.Get();
    if (!text) return;
    text->text = LastShotWasHead() ? "HEADSHOT" : "TARGET DOWN";
    // A kill at 10.0 s with 1.2 seconds hides at 11.2; another at 10.5 moves that to 11.7.
    until_ = Time::RealTimeSinceStart() + seconds;
    Show(text, true);
}

void KillNotice::Update() {
    if (Time::RealTimeSinceStart() >= until_) Show(label.Get(), false);
}
