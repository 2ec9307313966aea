#pragma once
// Keeps the settings panel's quality markers on the graphics quality level in force, which the
// program starts at from the player's options: without it a restart would mark the scene's own
// level while another one is drawn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class QualityMarkers : public vantage::Component {
public:
    /// One marker per quality level, indexed by level (the menu's `selectedQuality`).
    std::vector<vantage::ObjectHandle> markers;

    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};
