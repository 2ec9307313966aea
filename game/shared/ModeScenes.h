#pragma once
// How a mode leaves its scene: to another scene by name, or again into its own.
#include <string>

namespace vantage {
class Component;
}

namespace mode_scenes {

inline const std::string kMainMenu = "MainMenu";

/// Loads scene `name` (a warning when the game runs without a scene manager).
void Load(const std::string& name);
/// Loads again the scene that `owner` belongs to, by its name.
void Reload(const vantage::Component& owner);

}  // namespace mode_scenes
