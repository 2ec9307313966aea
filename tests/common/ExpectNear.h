#pragma once
// A vector compared to the one expected within a tolerance on each axis, each axis reported.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace vantage::testing {

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace vantage::testing
