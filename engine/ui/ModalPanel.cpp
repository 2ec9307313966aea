/*
 * Keeps one static list of the panels that are enabled now, without duplicates. Both OnDisable and
 * the destructor take a panel out, so no dangling pointer stays behind to hold AnyShown true.
 */
#include "engine/ui/ModalPanel.h"

#include <algorithm>
#include <vector>

namespace vantage {

namespace {
std::vector<const ModalPanel*>& Shown() {
    static std::vector<const ModalPanel*> shown;
    return shown;
}
void Forget(const ModalPanel* panel) { std::erase(Shown(), panel); }
}  // namespace

void ModalPanel::OnEnable() {
    if (std::find(Shown().begin(), Shown().end(), this) == Shown().end()) Shown().push_back(this);
}

void ModalPanel::OnDisable() { Forget(this); }

ModalPanel::~ModalPanel() { Forget(this); }

bool ModalPanel::AnyShown() { return !Shown().empty(); }

}  // namespace vantage
