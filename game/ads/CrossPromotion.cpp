/*
 * Supplies the text that ads show, from a fixed table of the game's own promotions.
 * AdsManager::Awake installs CrossPromotion as the ad screen's creative source.
 */
#include "game/ads/CrossPromotion.h"

#include <array>

namespace AdsEngine {

namespace {
using vantage::ads::Creative;

const std::array<Creative, 6> kPromotions = {{
    {"Zombie Mode", "They flicker in from every side. Hold the line before the clock runs out.", "Play now"},
    {"Daily Mission", "A new target every day. Come back tomorrow for the next one.", "Take the mission"},
    {"Shooting Range", "Random layouts, moving targets. Sharpen your aim.", "Practise"},
    {"Sniper Missions", "Twenty levels in four chapters. One shot, one cinematic.", "Continue"},
    {"Weapon Shop", "New rifles with longer zoom and harder hits. Spend your coins.", "Open the shop"},
    {"Headshot Bonus", "Every headshot pays 100 coins more at the end of a mission.", "Aim higher"},
}};
}  // namespace

Creative CrossPromotion(vantage::ads::AdFormat format, uint64_t serial) {
    // The remainder keeps the index inside the table and cycles through it in order: serial 8 with
    // 6 entries gives index 2, "Shooting Range". The entry is copied, so the rewarded text below
    // leaves the table unchanged.
    Creative c = kPromotions[serial % kPromotions.size()];
    if (format == vantage::ads::AdFormat::Rewarded) c.callToAction = "Watch to earn your reward";
    return c;
}

}  // namespace AdsEngine
