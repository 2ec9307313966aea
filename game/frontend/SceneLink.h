#pragma once
// A way out of a front-end scene into another one by name: a button binds to Open, and with
// `leaveOnEscape` the Escape key (or the system back key) leaves too. Escape leaves once the key
// is up again, so the next scene does not find it still held (the main menu asks to quit then).
#include <string>

#include "engine/core/Component.h"

class SceneLink : public vantage::Component {
public:
    std::string sceneName;
    bool leaveOnEscape = false;

    /// Loads `sceneName`; a scene this build does not have is reported and nothing changes.
    void Open();

    void Update() override;

private:
    bool escapeArmed_ = false;
};
