#include "engine/render/PointLight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/EnabledList.h"

namespace vantage {

const std::vector<PointLight*>& PointLight::All() { return EnabledList<PointLight>::Items(); }

void PointLight::OnEnable() {
    age_ = 0;
    fresh_ = true;
    EnabledList<PointLight>::Add(this);
}

void PointLight::OnDisable() { EnabledList<PointLight>::Remove(this); }

void PointLight::Update() {
    // Real time: a flash fades at the same pace in slow motion as out of it. Its first frame is
    // drawn at full strength, however slow the frames are.
    if (fresh_) fresh_ = false;
    else if (fadeSeconds > 0) age_ += Time::UnscaledDeltaTime();
}

float PointLight::CurrentIntensity() const {
    float i = std::max(0.0f, intensity);
    if (fadeSeconds > 0) i *= std::max(0.0f, 1.0f - age_ / fadeSeconds);
    return i;
}

float PointLight::Falloff(float distance) const {
    if (range <= 0 || distance >= range) return 0;
    const float x = distance / range;
    const float f = 1.0f - x * x;
    return f * f;
}

}  // namespace vantage
