/*
 * Rewrites the label each time the dialog is enabled; when the shop has no record to show, the
 * previous text stays.
 */
#include "game/frontend/PurchaseQuestion.h"

using namespace vantage;

std::string PurchaseQuestion::Question(const GunProperties& gun) {
    return "Buy " + gun.GunName + " for " + std::to_string(gun.GunPrice) + " coins?";
}

void PurchaseQuestion::OnEnable() {
    const Menu_Manager* menu = shop.Get();
    Text* text = label.Get();
    if (!menu || !text) return;
    if (const GunProperties* gun = menu->ShownGun()) text->text = Question(*gun);
}
