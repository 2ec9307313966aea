/*
 * Holds the one shared set of hooks, created empty on first use.
 */
#include "engine/kit/KitHooks.h"

namespace vantage {

KitHooks& KitHooks::Get() {
    static KitHooks hooks;
    return hooks;
}

void KitHooks::Reset() { Get() = KitHooks{}; }

}  // namespace vantage
