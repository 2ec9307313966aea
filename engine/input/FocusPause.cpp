/*
 * Keeps one process-wide flag, on at start, behind two accessors.
 */
#include "engine/input/FocusPause.h"

namespace vantage::focus_pause {

namespace {
bool enabled = true;
}

bool Enabled() { return enabled; }
void SetEnabled(bool on) { enabled = on; }

}  // namespace vantage::focus_pause
