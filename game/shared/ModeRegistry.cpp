/*
 * Keeps one controller pointer per mode kind in a table private to this source, and passes the
 * kit's pause and resume requests on to the controllers found there.
 */
#include "game/shared/ModeRegistry.h"

#include <array>
#include <cstddef>

namespace {
// Indexed by ModeKind, with Count giving the size. The pointers are not owned, so a controller
// must unregister before it is destroyed.
std::array<ModeController*, static_cast<std::size_t>(ModeKind::Count)> controllers{};
std::size_t Index(ModeKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

void ModeRegistry::Register(ModeKind kind, ModeController* controller) { controllers[Index(kind)] = controller; }

void ModeRegistry::Unregister(ModeKind kind, const ModeController* controller) {
    // When a new controller registers before the old one leaves, the old one's late call finds a
    // different pointer and keeps the new entry.
    if (controllers[Index(kind)] == controller) controllers[Index(kind)] = nullptr;
}

ModeController* ModeRegistry::Find(ModeKind kind) { return controllers[Index(kind)]; }

void ModeRegistry::ClearForTests() { controllers.fill(nullptr); }

namespace {
// A scene has one mode controller; the first registered one that takes the request has it.
template <typename Ask>
bool AnyMode(Ask ask) {
    // Slots are asked in ModeKind order, Zombie first, not in the order of registration.
    for (ModeController* c : controllers)
        if (c && ask(*c)) return true;
    return false;
}
}  // namespace

void ModeRegistry::InstallPauseHooks() {
    vantage::KitHooks& hooks = vantage::KitHooks::Get();
    // The table is read at the time of the request, so controllers registered after this install
    // are reached too.
    hooks.pauseRequested = [] { return AnyMode([](ModeController& c) { return c.PauseFromPlayer(); }); };
    hooks.resumeRequested = [] { return AnyMode([](ModeController& c) { return c.ResumeFromPlayer(); }); };
}

ModeShotHooks& ModeShotHooks::Get() {
    static ModeShotHooks hooks;
    return hooks;
}
