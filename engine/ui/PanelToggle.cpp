/*
 * Each call walks the target handles and skips those that no longer resolve; Toggle flips every
 * object's own flag separately, so mixed targets stay mixed.
 */
#include "engine/ui/PanelToggle.h"

#include "engine/core/GameObject.h"

namespace vantage {

void PanelToggle::Toggle() {
    for (const auto& t : targets)
        if (GameObject* o = t.Get()) o->SetActive(!o->ActiveSelf());
}

void PanelToggle::Show() {
    for (const auto& t : targets)
        if (GameObject* o = t.Get()) o->SetActive(true);
}

void PanelToggle::Hide() {
    for (const auto& t : targets)
        if (GameObject* o = t.Get()) o->SetActive(false);
}

}  // namespace vantage
