/*
 * Keeps one host pointer per slot in a fixed array indexed by the enum value; the hosts are not
 * owned.
 */
#include "game/cinematics/ActionCameraHost.h"

#include <array>
#include <cstddef>

namespace {
std::array<ActionCameraHost*, 2> hosts{};

std::size_t Index(ActionCameraSlot slot) { return static_cast<std::size_t>(slot); }
}  // namespace

void ActionCameraHosts::Register(ActionCameraSlot slot, ActionCameraHost* host) { hosts[Index(slot)] = host; }

void ActionCameraHosts::Unregister(ActionCameraSlot slot, const ActionCameraHost* host) {
    // A host that goes away late must not clear the slot of its successor.
    if (hosts[Index(slot)] == host) hosts[Index(slot)] = nullptr;
}

ActionCameraHost* ActionCameraHosts::In(ActionCameraSlot slot) { return hosts[Index(slot)]; }

// Returns a separate list, so a host that registers or unregisters during a callback does not
// disturb the caller's loop.
std::vector<ActionCameraHost*> ActionCameraHosts::InOrder() {
    std::vector<ActionCameraHost*> out;
    for (ActionCameraHost* h : hosts)
        if (h) out.push_back(h);
    return out;
}
