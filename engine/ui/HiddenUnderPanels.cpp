/*
 * Compares the canvas's enabled state with whether a modal panel is shown, and switches it only
 * when they differ.
 */
#include "engine/ui/HiddenUnderPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalPanel.h"

namespace vantage {

void HiddenUnderPanels::LateUpdate() {
    Canvas* canvas = GetComponent<Canvas>();
    const bool shown = !ModalPanel::AnyShown();
    if (canvas && canvas->Enabled() != shown) canvas->SetEnabled(shown);
}

}  // namespace vantage
