/*
 * Keeps one borrowed controller pointer per ModeKind, null while that mode is absent, and one
 * shared set of shot hooks.
 */
#include "game/sniper/ModeControllers.h"

#include <array>
#include <cstddef>

namespace {
std::array<ModeController*, 3> controllers{};
std::size_t Index(ModeKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

void ModeControllers::Register(ModeKind kind, ModeController* controller) { controllers[Index(kind)] = controller; }

// Clears the slot only for its current holder, so a controller leaving late can't remove its
// successor.
void ModeControllers::Unregister(ModeKind kind, const ModeController* controller) {
    if (controllers[Index(kind)] == controller) controllers[Index(kind)] = nullptr;
}

ModeController* ModeControllers::Find(ModeKind kind) { return controllers[Index(kind)]; }

void ModeControllers::ClearForTests() { controllers.fill(nullptr); }

ModeShotHooks& ModeShotHooks::Get() {
    static ModeShotHooks hooks;
    return hooks;
}
