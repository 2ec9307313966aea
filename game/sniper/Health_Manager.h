#pragma once
// The player's health display: takes every player hit from the event hub, applies it to the
// player, and shows health as a bar (fill = health / 100, coloured by a gradient) and a number.
// At 1 hit point or less the player counts as dead and the mode controller fails the mission.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sniper/ColorGradient.h"

namespace vantage {
class FirstPersonPlayer;
class Text;
class UiImage;
}  // namespace vantage

class Health_Manager : public vantage::Component {
public:
    bool isSniper = false;
    bool isZombie = false;
    vantage::Ref<vantage::UiImage> healthSlider;
    vantage::Ref<vantage::Text> health_label;
    vantage::Ref<vantage::FirstPersonPlayer> player;  // from the mode controller at start
    ColorGradient healthBarGardient;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Player-hit event: `damage` health points.
    void PlayerGetHit(float damage);
    /// Refreshes the bar and the label, or reports the death.
    void HealthManager();
};
