#include "game/range/RangeScoreboard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "game/shared/EventHandler.h"

void RangeScoreboard::OnEnable() {
    EventHandler::playerFired.Subscribe(this, &RangeScoreboard::OnShot);
    EventHandler::targetHit.Subscribe(this, &RangeScoreboard::OnHit);
}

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

std::string RangeScoreboard::Text(int shots, int hits) {
    // One shot can pass through two targets' worth of events only if the scene stacks them; the
    // figure never shows more than all.
    const std::string accuracy =
        shots > 0 ? fmt::format("{}%", int(std::lround(100.0 * std::min(hits, shots) / shots))) : "--";
    return fmt::format("SHOTS {}   HITS {}   ACCURACY {}", shots, hits, accuracy);
}

void RangeScoreboard::Show() {
    if (vantage::Text* label = scoreLabel.Get()) label->text = Text(shots, hits);
}
