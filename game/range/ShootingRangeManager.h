#pragma once
// The controller of the shooting range: target practice on the layout the menu stored. Exactly
// one target of the layout stands; each hit raises another. No score, timer or end: the player
// leaves through the pause panel, which does not stop the game's time. The HUD shows the
// magazine and reserve of the weapon in hand. One per scene, reached through `instance`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/range/ShootingRangeLevels.h"
#include "game/shared/ModeRegistry.h"

namespace vantage {
class FirstPersonPlayer;
class Text;
}  // namespace vantage

class ShootingRangeManager : public vantage::Component, public ModeController {
public:
    // ---- fields, in declaration order ----
    static ShootingRangeManager* instance;
    vantage::Ref<vantage::FirstPersonPlayer> Player;
    vantage::Ref<vantage::Text> ammo_Label;
    vantage::ObjectHandle gameplayHud;
    vantage::ObjectHandle Pause_Panel;
    /// The target layouts, by layout number (the menu stores 0..4).
    std::vector<ShootingRangeLevels> Levels;
    /// The layout in use.
    int activeLevel = 0;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Target-hit event: the next target rises.
    void OnTargetHit();

    // ---- buttons ----
    void OnClickPause();
    void OnClickResume();
    void OnClickRestart();
    void OnClickHome();

    /// The stored layout number, or 0 (with a warning) when it names no layout of the scene.
    int StoredLayout() const;

    vantage::FirstPersonPlayer* ModePlayer() const override { return Player.Get(); }
    /// Escape (or the pad's Start) opens the pause panel while the HUD is up.
    bool PauseFromPlayer() override;
    /// Escape (Start, B) on the pause panel resumes.
    bool ResumeFromPlayer() override;
};
