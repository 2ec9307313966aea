/*
 * Carries player hits from the event hub to the player and on to the display or the mode
 * controller. While the component is enabled, a hit runs PlayerGetHit, which damages the player
 * and then has HealthManager read the remaining hit points. Start must have found a player first;
 * until then hits have no effect.
 */
#include "game/sniper/Health_Manager.h"

#include <fmt/format.h>

#include "engine/kit/FirstPersonPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/shared/EventHandler.h"
#include "game/sniper/GameManager.h"
#include "game/shared/ModeRegistry.h"

using namespace vantage;

namespace {
/// At or below this the player counts as dead.
constexpr float kDeadAt = 1;
constexpr float kFullHealth = 100;
}  // namespace

void Health_Manager::OnEnable() { EventHandler::playerHit.Subscribe(this, &Health_Manager::PlayerGetHit); }

void Health_Manager::OnDisable() { EventHandler::playerHit.Unsubscribe(this, &Health_Manager::PlayerGetHit); }

void Health_Manager::Start() {
    if (isSniper && GameManager::instance) player = GameManager::instance->_player;
    if (isZombie)
        if (ModeController* zombies = ModeRegistry::Find(ModeKind::Zombie)) player = zombies->ModePlayer();
    if (UiImage* bar = healthSlider.Get()) bar->color = healthBarGardient.Evaluate(bar->fillAmount);
}

// Damage goes in before HealthManager runs, because the display is built from the player's
// hitPoints and not from the damage amount.
void Health_Manager::PlayerGetHit(float damage) {
    FirstPersonPlayer* p = player.Get();
    if (!p) return;  // no mode controller gave a player: hits are ignored
    if (isSniper) p->ApplyDamage(damage, nullptr, false);
    if (isZombie) p->ApplyDamage(damage, nullptr, false);
    HealthManager();
}

void Health_Manager::HealthManager() {
    FirstPersonPlayer* p = player.Get();
    if (!p) return;
    const float h = p->hitPoints;
    // 37.5 points fill the bar to 0.375 and print "37.5". At 1 or less the bar and label keep
    // their last values and only the failure is reported.
    if (h > kDeadAt) {
        if (UiImage* bar = healthSlider.Get()) {
            bar->fillAmount = h / kFullHealth;
            bar->color = healthBarGardient.Evaluate(bar->fillAmount);
        }
        if (Text* label = health_label.Get()) label->text = fmt::format("{:.7g}", h);
        return;
    }
    if (isZombie)
        if (ModeController* zombies = ModeRegistry::Find(ModeKind::Zombie)) zombies->OnlevelFail();
    if (isSniper && GameManager::instance) GameManager::instance->OnlevelFail();
}
