#pragma once
// Levels of detail: several renderers that draw the same thing in more or less detail, of which
// each camera draws one, chosen by how tall the object looks in its picture. The height share
// counts the camera's field of view, so a person 120 units away seen through a rifle scope is
// drawn in full detail, and the same person seen with the naked eye is drawn coarse.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class Camera;
class Renderer;

class LodGroup : public Component {
public:
    /// Objects whose first renderer draws each level, most detailed first.
    std::vector<ObjectHandle> levels;
    /// Level i is drawn while the object spans at least screenHeights[i] of the picture's
    /// height (0..1, falling); the last level is drawn below the last share given.
    std::vector<float> screenHeights{0.12f};
    /// The object's height in world units; the middle of it is `size` / 2 above the object.
    float size = 1.8f;

    /// Every enabled group, in order of enabling.
    static const std::vector<LodGroup*>& All();

    /// The level a camera at `cameraPosition` with a vertical field of view of `fieldOfView`
    /// degrees draws.
    int LevelFor(const Vec3& cameraPosition, float fieldOfView) const;
    /// Share of the picture's height the object spans, seen from there.
    float ScreenHeight(const Vec3& cameraPosition, float fieldOfView) const;
    /// Shows only the chosen level's renderers to the view being built.
    void ChooseFor(const Camera& camera);
    /// Replaces the levels with these renderers' objects (from code, e.g. made at load).
    void SetLevels(const std::vector<Renderer*>& renderers);
    /// The renderer of a level, or nullptr.
    Renderer* LevelRenderer(int level) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAll();
};

}  // namespace vantage
