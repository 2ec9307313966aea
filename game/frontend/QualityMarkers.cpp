/*
 * Touches only markers whose state differs from the current level, so running every frame causes
 * no repeated activation.
 */
#include "game/frontend/QualityMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"

void QualityMarkers::Show() {
    const int level = vantage::QualitySettings::GetQualityLevel();
    for (size_t i = 0; i < markers.size(); ++i)
        if (vantage::GameObject* m = markers[i].Get(); m && m->ActiveSelf() != (int(i) == level)) m->SetActive(int(i) == level);
}
