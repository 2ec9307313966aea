/*
 * Keeps one installed finder and asks it for a victim's fall; installing another replaces it, and
 * an empty one brings back the empty result.
 */
#include "game/cinematics/ShotVictims.h"

namespace {
ShotVictims::Finder& Installed() {
    static ShotVictims::Finder finder;
    return finder;
}
}  // namespace

void ShotVictims::SetFinder(Finder finder) { Installed() = std::move(finder); }

std::function<void()> ShotVictims::FallOf(vantage::Transform& bodyPart) {
    const Finder& finder = Installed();
    return finder ? finder(bodyPart) : std::function<void()>();
}
