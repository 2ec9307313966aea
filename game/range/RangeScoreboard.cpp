/*
 * Counts shots and hits from two game-wide events and redraws the label after each one.
 * Subscriptions last only while the component is enabled, so events raised while it is disabled
 * are not counted.
 */
#include "game/range/RangeScoreboard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "game/shared/EventHandler.h"

void RangeScoreboard::OnEnable() {
    EventHandler::playerFired.Subscribe(this, &RangeScoreboard::OnShot);
    EventHandler::targetHit.Subscribe(this, &RangeScoreboard::OnHit);
}

// Each subscription needs its match here, or the event would keep a pointer to this object.
void RangeScoreboard::OnDisable() {
    EventHandler::playerFired.Unsubscribe(this, &RangeScoreboard::OnShot);
    EventHandler::targetHit.Unsubscribe(this, &RangeScoreboard::OnHit);
}

void RangeScoreboard::Start() { Show(); }

void RangeScoreboard::OnShot() {
    ++shots;
    Show();
}

void RangeScoreboard::OnHit() {
    ++hits;
    Show();
}

// The division is done in floating point and rounded: 2 hits from 3 shots give 67%. Zero shots
// never reach the division.
std::string RangeScoreboard::Text(int shots, int hits) {
    // A shot through two stacked targets counts two hits; the figure stops at 100%.
    const std::string accuracy =
        shots > 0 ? fmt::format("{}%", int(std::lround(100.0 * std::min(hits, shots) / shots))) : "--";
    return fmt::format("SHOTS {}   HITS {}   ACCURACY {}", shots, hits, accuracy);
}

void RangeScoreboard::Show() {
    if (vantage::Text* label = scoreLabel.Get()) label->text = Text(shots, hits);
}
