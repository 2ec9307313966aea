#pragma once
// The purchase dialog asks about the weapon shown in the shop and names its price, so the player
// sees what the coins buy before confirming: "Buy Hunting Rifle for 500 coins?".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/frontend/Menu_Manager.h"

class PurchaseQuestion : public vantage::Component {
public:
    vantage::Ref<Menu_Manager> shop;
    vantage::Ref<vantage::Text> label;

    static std::string Question(const GunProperties& gun);

    /// The dialog comes up: ask about the weapon shown now.
    void OnEnable() override;
};
