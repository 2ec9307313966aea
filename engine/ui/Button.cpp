/*
 * Runs the click hooks only when WhyNotUsable gives no reason, otherwise hands that reason back.
 */
#include "engine/ui/Button.h"

namespace vantage {

bool Button::Click(std::string* whyNot) {
    std::string reason = WhyNotUsable();
    if (!reason.empty()) {
        if (whyNot) *whyNot = std::move(reason);
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace vantage
