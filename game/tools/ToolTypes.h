#pragma once
// Registers the character rig tools' components with the scene loader.
namespace vantage {
void RegisterToolTypes();
}
