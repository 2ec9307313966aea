#pragma once
namespace vantage {

/// Registers the scene-file fields of MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
/// Billboard, Camera, Light and RenderSettings.
void RegisterRenderTypes();

}  // namespace vantage
