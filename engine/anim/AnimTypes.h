#pragma once
namespace vantage {

/// Registers the scene-file fields and the operations (callable by name) of Animator,
/// RagdollSwitch, AimIK, AimController, FullBodyIK, TweenPath, UiTween, OffscreenIndicator and
/// OffscreenIndicatorHud. Safe to call more than once.
void RegisterAnimTypes();

/// Registers the content checks of the animation assets (clips fit their skeletons, every
/// controller's triggers lead to clips that load). Safe to call more than once.
void RegisterAnimContentChecks();

}  // namespace vantage
