#pragma once
// Lets a dialog's own buttons close it: the consent panel, the purchase and insufficient-coins
// dialogs are hidden by their widgets, not by the menu's operations.
#include "engine/core/Component.h"

class PanelCloser : public vantage::Component {
public:
    /// Hides this object.
    void Close();
};
