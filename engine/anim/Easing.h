#pragma once
// Easing curves for tweens: each maps 0..1 onto 0..1.
namespace vantage {

enum class Ease { Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3, OutBack = 4 };

float ApplyEase(Ease ease, float t);

}  // namespace vantage
