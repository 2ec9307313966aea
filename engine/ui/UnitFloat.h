#pragma once
// A float that stays within 0..1 however it is set (a fill amount): assignments and the
// compound operators clamp, and a value that is not a number becomes 0.
#include <string>

#include "engine/core/Reflection.h"

namespace vantage {

class UnitFloat {
public:
    UnitFloat(float v = 0) : value_(Clamp(v)) {}  // NOLINT: implicit, like a float
    UnitFloat& operator=(float v) {
        value_ = Clamp(v);
        return *this;
    }
    UnitFloat& operator+=(float d) { return *this = value_ + d; }
    UnitFloat& operator-=(float d) { return *this = value_ - d; }
    operator float() const { return value_; }  // NOLINT
    float Value() const { return value_; }

private:
    static float Clamp(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN fails v > 0
    float value_;
};

template <>
struct FieldCodec<UnitFloat> {
    static std::string Name() { return "float 0..1"; }
    static std::string Read(const Json& j, UnitFloat& out, const FieldContext&);
    static Json Write(const UnitFloat& v);
};

}  // namespace vantage
