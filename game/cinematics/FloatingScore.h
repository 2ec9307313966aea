#pragma once
// The score popup of a hit: "+25" rising from the hit point until its animation removes it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class Text;
}

class FloatingScore : public vantage::Component {
public:
    /// Rise along the object's own up axis per frame, as a multiple of the squared frame time.
    static constexpr float kRise = 50;

    vantage::Ref<vantage::Text> scorelabel;

    /// Shows "+" and the score.
    void GetScore(int score);
    /// For the popup's animation event.
    void DestroyPopup();

    /// The canvas on the popup's object is drawn by the main camera.
    void Start() override;
    void Update() override;
};
