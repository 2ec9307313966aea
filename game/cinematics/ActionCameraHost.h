#pragma once
// The mode controllers that a killing-shot cinematic reports to: the sniper mission's and the
// daily mission's. Each registers itself while it is its class's live instance; the cinematic
// calls every registered one, the mission controller first, and skips a slot that is empty.
#include <vector>

namespace vantage {
class FirstPersonPlayer;
}

class ActionCameraHost {
public:
    /// The controller's first-person player (the rig the cinematic hides is its parent).
    virtual vantage::FirstPersonPlayer* ActionCameraPlayer() const = 0;
    virtual void PlayActionCameraFireSound() = 0;
    virtual void PlayImpactSound() = 0;
    virtual void ShowVictoryPanel() = 0;
    /// The controller's `isActionCamera` flag.
    virtual void SetActionCameraRunning(bool running) = 0;

protected:
    ~ActionCameraHost() = default;
};

enum class ActionCameraSlot { Mission = 0, DailyMission = 1 };

class ActionCameraHosts {
public:
    static void Register(ActionCameraSlot slot, ActionCameraHost* host);
    /// Empties the slot when it still holds `host`.
    static void Unregister(ActionCameraSlot slot, const ActionCameraHost* host);
    static ActionCameraHost* In(ActionCameraSlot slot);
    /// The registered hosts, mission first.
    static std::vector<ActionCameraHost*> InOrder();
};
