/*
 * Checks the degree-based math helpers with inputs whose results can be worked out by hand.
 * Forward is +Z, so a positive yaw turns it to +X and a positive pitch to -Y. The cases share no
 * state.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/common/ExpectNear.h"

using namespace vantage;
using vantage::testing::ExpectNear;

TEST(Math, EulerAxesFollowTheGameConvention) {
    ExpectNear(math::Euler(0, 90, 0) * math::kForward, {1, 0, 0});   // yaw right
    ExpectNear(math::Euler(90, 0, 0) * math::kForward, {0, -1, 0});  // pitch down
    ExpectNear(math::Euler(0, 0, 90) * math::kRight, {0, 1, 0});     // roll
}

TEST(Math, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(45, 270, 0), Vec3(0, 0, 0)}) {
        const Vec3 back = math::EulerAngles(math::Euler(e));
        // Rotations are compared, not angle triples, because one rotation has several triples: 350
        // and -10 degrees about X turn the same way.
        const Quat a = math::Euler(e), b = math::Euler(back);
        EXPECT_LT(math::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Math, MoveAndRotateTowardsNeverOvershoot) {
    ExpectNear(math::MoveTowards(Vec3(0), Vec3(10, 0, 0), 3), {3, 0, 0});
    ExpectNear(math::MoveTowards(Vec3(0), Vec3(1, 0, 0), 3), {1, 0, 0});
    EXPECT_FLOAT_EQ(math::MoveTowards(5.0f, 4.0f, 3.0f), 4.0f);
    const Quat from = math::Identity(), to = math::Euler(0, 90, 0);
    EXPECT_NEAR(math::Angle(from, math::RotateTowards(from, to, 30)), 30, 0.01f);
    EXPECT_LT(math::Angle(to, math::RotateTowards(from, to, 200)), 0.01f);
}

TEST(Math, WrapAngleAndSignedAngle) {
    // The range excludes -180 and includes 180: 270 - 360 = -90, -190 + 360 = 170, and 180 keeps
    // its sign.
    EXPECT_FLOAT_EQ(math::WrapAngle(270), -90);
    EXPECT_FLOAT_EQ(math::WrapAngle(-190), 170);
    EXPECT_FLOAT_EQ(math::WrapAngle(180), 180);
    EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-3);
    EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90, 1e-3);
}
