#pragma once
// A short notice over the HUD when an enemy (or a zombie) is killed: "HEADSHOT" when the player's
// last shot landed on a head, "TARGET DOWN" otherwise. It shows for `seconds` of real time and
// listens to the enemy-death event while it is enabled. Any mode puts one on its HUD; the player
// whose shot it reads is the registered mode's.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class Text;
}

class KillNotice : public vantage::Component {
public:
    vantage::Ref<vantage::Text> label;
    /// Real seconds the notice stays.
    float seconds = 1.2f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The enemy-death event.
    void EnemyDied();

private:
    double until_ = 0;
};
