#pragma once
// The image widget (scene type "Image"; the class name leaves "Image" to pixel pictures). A filled
// rectangle: a colour, optionally a picture (a PNG under assets/), rounded corners, and
// a fill amount that shows only part of it (bars, radial timers).
#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UnitFloat.h"

namespace vantage {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class UiImage : public Graphic {
public:
    AssetRef sprite;
    /// 0..1: how much is shown; 1 shows all of it.
    UnitFloat fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the filled part starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: the direction of the start from the centre, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills turn clockwise (else anticlockwise).
    bool fillClockwise = true;
    /// Reference pixels.
    float cornerRadius = 0;
    /// Reference pixels. Above 0, a radial fill of a round image (corner radius at least half its
    /// size) is drawn as an arc of a ring this wide instead of a wedge: a progress ring.
    float ringWidth = 0;
};

template <>
struct FieldCodec<FillMethod> {
    static std::string Name() { return "fill method"; }
    static std::string Read(const Json& j, FillMethod& out, const FieldContext&);
    static Json Write(const FillMethod& v);
};

}  // namespace vantage
