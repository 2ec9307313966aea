#pragma once
// The range's practice figures for this visit: shots fired, targets hit and the accuracy, shown
// on the HUD. Nothing is stored; a new visit starts from nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class Text;
}

class RangeScoreboard : public vantage::Component {
public:
    vantage::Ref<vantage::Text> scoreLabel;
    int shots = 0;
    int hits = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnShot();
    void OnHit();
    /// "SHOTS 12   HITS 10   ACCURACY 83%" (accuracy "--" before the first shot).
    static std::string Text(int shots, int hits);

private:
    void Show();
};
