#pragma once
// A slider between `minValue` and `maxValue` (0..1 unless set), dragged by the pointer. Every
// change of the value raises `onValueChanged` with the new value. Its look: the fill image's
// fill amount and the handle's anchors follow the value; with no fill image the slider draws a
// plain track, fill and knob itself.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vantage {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    /// Optional: its fill amount shows the value.
    Ref<UiImage> fillImage;
    /// Optional: an object with a UiRect whose x anchors follow the value.
    ObjectHandle handle;

    /// The value, within the range (and whole when `wholeNumbers`).
    float Value() const { return Fit(value_); }
    /// Clamps (and rounds); raises onValueChanged when the value changes. A value that is not a
    /// number is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void Awake() override;

private:
    friend void RegisterUiTypes();
    float Fit(float v) const;
    void Apply(float v, bool notify);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace vantage
