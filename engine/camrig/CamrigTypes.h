#pragma once
namespace vantage {

/// Registers the scene-file fields of SplinePath, PathCart, VirtualCamera and CameraBrain.
void RegisterCamrigTypes();

}  // namespace vantage
