// Decals: their true size near, a least screen height far away, lifted off their surface, and
// only the newest few kept.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/ViewBuilder.h"
#include "engine/render/effects/Decal.h"

namespace vantage::test {
namespace {

class DecalTest : public RenderFixture {
protected:
    Decal* Mark(const Vec3& at, float size = 0.05f) {
        GameObject* o = World().CreateObject("Hole");
        o->transform().SetPosition(at);
        o->transform().SetRotation(math::LookRotation({0, 0, -1}));  // a wall facing the camera
        auto* d = o->AddComponent<Decal>();
        d->size = {size, size};
        return d;
    }
    float HeightPerUnit() const { return 2 * std::tan(glm::radians(camera->fieldOfView) * 0.5f); }
};

struct DistanceCase {
    const char* name;
    float distance;
    float expectedSide;  // world units drawn for a 0.05 decal
    float maxGrowth = 6;
    float fieldOfView = 60;  // degrees: the eye's, or a scope's
};

class DecalSize : public DecalTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DecalSize, KeepsItsSizeNearAndALeastScreenHeightFar) {
    Decal* d = Mark({0, 0, GetParam().distance});
    d->minScreenHeight = 0.01f;
    d->maxGrowth = GetParam().maxGrowth;
    const Mat4 m = d->ModelMatrixSeenFrom(Vec3(0), 2 * std::tan(glm::radians(GetParam().fieldOfView) * 0.5f));
    EXPECT_NEAR(glm::length(Vec3(m[0])), GetParam().expectedSide, 1e-3f);
    EXPECT_NEAR(glm::length(Vec3(m[1])), GetParam().expectedSide, 1e-3f) << "square when seen face on";
    EXPECT_LT(m[3].z, GetParam().distance) << "lifted towards the camera, off the wall";
    EXPECT_GT(m[3].z, GetParam().distance - 0.05f);
    // The quad shows its -Z side: that side must look along the object's +Z, at the camera.
    EXPECT_GT(glm::normalize(Vec3(m[2])).z, 0.99f);
}

// 0.01 of the view at distance d is 0.01 × 1.1547 × d world units: 0.035 at 3 m (less than the
// decal), 0.23 at 20 m, 0.40 at 35 m and 2.3 at 200 m, where the growth stops at its limit. A 20°
// scope (0.3527 per unit, 3.27 times the eye's) wants 0.71 at 200 m and may grow 3.27 times
// further; 0.01 of a 20° view is less than the decal at 10 m.
INSTANTIATE_TEST_SUITE_P(Distances, DecalSize,
                         ::testing::Values(DistanceCase{"Near", 3, 0.05f}, DistanceCase{"Middle", 20, 0.2309f},
                                           DistanceCase{"StoppedAtSixTimes", 35, 0.3f},
                                           DistanceCase{"GrownFurther", 35, 0.4041f, 10},
                                           DistanceCase{"Far", 200, 0.5f, 10},
                                           DistanceCase{"NeverShrunk", 20, 0.05f, 0.5f},
                                           DistanceCase{"ScopeFarPastTheEyesLimit", 200, 0.7053f, 10, 20},
                                           DistanceCase{"ScopeNearTrueSize", 10, 0.05f, 10, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AslantCase {
    const char* name;
    float degreesOff;  // between the wall's normal and the line to the camera
    float distance;
    float expectedUp;      // world units drawn up the wall
    float expectedAcross;  // and along the way it runs off
};

class DecalAslant : public DecalTest, public ::testing::WithParamInterface<AslantCase> {};

TEST_P(DecalAslant, StretchesOnlyAlongTheWayTheWallRunsOff) {
    const float off = glm::radians(GetParam().degreesOff);
    Decal* d = Mark({0, 0, GetParam().distance});
    d->minScreenHeight = 0.01f;
    const Vec3 normal(std::sin(off), 0, -std::cos(off));  // turned about the vertical
    d->transform().SetRotation(math::LookRotation(normal));
    const Mat4 m = d->ModelMatrixSeenFrom(Vec3(0), HeightPerUnit());
    EXPECT_NEAR(glm::length(Vec3(m[1])), GetParam().expectedUp, 1e-3f);
    EXPECT_NEAR(glm::length(Vec3(m[0])), GetParam().expectedAcross, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(Vec3(m[0])), normal), 0, 1e-4f) << "still on the wall";
}

// At 35 m 0.40 is wanted and six times 0.05 = 0.30 drawn; seen 60° off the wall shows
// cos 60° of that across, so it is stretched to 0.40 / 0.5 = 0.81; at 85° the stretch stops at
// four times. At 3 m 0.035 is wanted and the hole's own 0.05 at 30° off shows 0.043: no stretch.
INSTANTIATE_TEST_SUITE_P(Angles, DecalAslant,
                         ::testing::Values(AslantCase{"FaceOn", 0, 35, 0.3f, 0.3f},
                                           AslantCase{"SixtyOff", 60, 35, 0.3f, 0.8083f},
                                           AslantCase{"GrazingAtMostFourTimes", 85, 35, 0.3f, 1.2f},
                                           AslantCase{"NearNeedsNone", 30, 3, 0.05f, 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecalTest, OnlyTheNewestStayAndTheViewsCountThem) {
    std::vector<ObjectHandle> marks;
    for (size_t i = 0; i < Decal::kMaxLive + 2; ++i) marks.push_back(Mark({float(i % 8) - 4, 0, 10})->gameObject().Handle());
    Frame();
    EXPECT_EQ(Decal::LiveCount(), Decal::kMaxLive);
    EXPECT_FALSE(marks[0]) << "the oldest went";
    EXPECT_FALSE(marks[1]);
    EXPECT_TRUE(marks[2]);
    EXPECT_TRUE(marks.back());
    ViewBuilder builder;
    ViewData view;
    FrameStats stats;
    builder.Build(*camera, World(), QualitySettings::Levels()[1], 16.0f / 9.0f, view, stats);
    EXPECT_EQ(stats.decals, int(Decal::kMaxLive));
}

}  // namespace
}  // namespace vantage::test
