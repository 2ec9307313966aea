/*
 * Picks one level of detail for a camera and hides the others by setting lodHidden_ on their
 * renderers. That flag belongs to the renderer, not to the camera, so ChooseFor has to run again
 * for each view before its draws are gathered.
 */
#include "engine/render/LodGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Renderer.h"

namespace vantage {

const std::vector<LodGroup*>& LodGroup::All() { return EnabledList<LodGroup>::Items(); }

float LodGroup::ScreenHeight(const Vec3& cameraPosition, float fieldOfView) const {
    const Vec3 middle = transform().Position() + Vec3(0, size * 0.5f, 0);
    const float distance = std::max(glm::length(middle - cameraPosition), 1e-3f);
    const float halfView = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    // With size 1.8, a distance of 10 and a 60 degree view this is 1.8 / (20 * 0.577) = 0.156,
    // above the default share of 0.12, so level 0.
    return size / (2 * distance * halfView);
}

int LodGroup::LevelFor(const Vec3& cameraPosition, float fieldOfView) const {
    const int count = int(levels.size());
    if (count <= 1) return 0;
    const float share = ScreenHeight(cameraPosition, fieldOfView);
    // With three levels but one share, anything below that share goes straight to level 2.
    for (int i = 0; i < count - 1 && i < int(screenHeights.size()); ++i)
        if (share >= screenHeights[size_t(i)]) return i;
    return count - 1;
}

Renderer* LodGroup::LevelRenderer(int level) const {
    if (level < 0 || level >= int(levels.size())) return nullptr;
    GameObject* o = levels[size_t(level)].Get();
    return o ? o->GetComponent<Renderer>() : nullptr;
}

void LodGroup::ChooseFor(const Camera& camera) {
    const int chosen = LevelFor(camera.transform().Position(), camera.fieldOfView);
    for (int i = 0; i < int(levels.size()); ++i)
        if (Renderer* r = LevelRenderer(i)) r->lodHidden_ = i != chosen;
}

void LodGroup::SetLevels(const std::vector<Renderer*>& renderers) {
    // Must come before the clear: once dropped, the old renderers are out of this group's reach
    // and would stay hidden.
    ShowAll();
    levels.clear();
    for (Renderer* r : renderers) levels.emplace_back(r ? &r->gameObject() : nullptr);
}

void LodGroup::ShowAll() {
    for (int i = 0; i < int(levels.size()); ++i)
        if (Renderer* r = LevelRenderer(i)) r->lodHidden_ = false;
}

void LodGroup::OnEnable() { EnabledList<LodGroup>::Add(this); }

void LodGroup::OnDisable() {
    EnabledList<LodGroup>::Remove(this);
    ShowAll();
}

}  // namespace vantage
