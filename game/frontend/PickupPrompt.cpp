/*
 * Searches the world's pickups afresh on every late update and writes the closest one's catalogue
 * name to the label, so a taken pickup or a missing player hides it without any event.
 */
#include "game/frontend/PickupPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/kit/WeaponPickup.h"

using namespace vantage;

void PickupPrompt::LateUpdate() {
    Text* text = label.Get();
    if (!text) return;
    const World& world = Runtime::Get().GetWorld();
    const FirstPersonPlayer* player = world.FindObjectOfType<FirstPersonPlayer>();
    const WeaponRecord* nearest = nullptr;
    if (player) {
        const Vec3 at = player->transform().Position();
        float best = radius;
        world.ForEachObjectOfType<WeaponPickup>(false, [&](const WeaponPickup& pickup) {
            const float d = math::Distance(at, pickup.transform().Position());
            // The limit starts at the radius and shrinks with each match: with radius 5, pickups
            // at 4 and then 3 leave 3.
            if (pickup.Taken() || d > best) return;
            // A number the catalogue lacks leaves the limit alone, so a farther known weapon can
            // still be named.
            if (const WeaponRecord* record = WeaponCatalog::Find(pickup.weaponNumber)) {
                best = d;
                nearest = record;
            }
        });
    }
    if (nearest) text->text = nearest->name;
    text->gameObject().SetActive(nearest != nullptr);
}
