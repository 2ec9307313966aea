#include <cmath>

#include "tests/camrig/CamrigFixture.h"

namespace vantage::test {
namespace {

using SplineTest = CamrigFixture;

std::vector<Vec3> Circle(float radius, int n) {
    std::vector<Vec3> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * glm::pi<float>() * float(i) / float(n);
        pts.emplace_back(radius * std::cos(a), 0, radius * std::sin(a));
    }
    return pts;
}

TEST_F(SplineTest, StraightTwoPointPathHasItsLengthAndIsEvenlyParametrised) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(p->PathLength(), 10.0f, 1e-3f);
    struct Case { float distance; Vec3 expected; } cases[] = {
        {0, {0, 0, 0}}, {2.5f, {0, 0, 2.5f}}, {5, {0, 0, 5}}, {10, {0, 0, 10}},
        {-3, {0, 0, 0}},   // open paths clamp below the start
        {14, {0, 0, 10}},  // and past the end
    };
    for (const Case& c : cases) {
        const Vec3 at = p->EvaluatePositionAtDistance(c.distance);
        EXPECT_NEAR(glm::distance(at, c.expected), 0.0f, 1e-3f) << "distance " << c.distance;
    }
    EXPECT_NEAR(glm::distance(p->EvaluateTangentAtDistance(4), Vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(SplineTest, LoopedCircleMeasuresItsCircumferenceAndWrapsDistances) {
    const float r = 5;
    SplinePath* p = Path(Circle(r, 12), true);
    const float circumference = 2 * glm::pi<float>() * r;
    EXPECT_NEAR(p->PathLength(), circumference, circumference * 0.01f);
    // Every point of the curve stays close to the circle.
    for (float d = 0; d < p->PathLength(); d += 0.7f)
        EXPECT_NEAR(glm::length(p->EvaluatePositionAtDistance(d)), r, r * 0.01f) << d;
    // A looped path wraps: one lap further is the same place.
    const Vec3 a = p->EvaluatePositionAtDistance(3);
    const Vec3 b = p->EvaluatePositionAtDistance(3 + p->PathLength());
    const Vec3 c = p->EvaluatePositionAtDistance(3 - p->PathLength());
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(a, c), 0.0f, 1e-3f);
    // The tangent is square to the radius.
    EXPECT_NEAR(glm::dot(p->EvaluateTangentAtDistance(3), glm::normalize(a)), 0.0f, 0.02f);
}

TEST_F(SplineTest, DistanceIsArcLengthAlongAnUnevenPath) {
    // Points bunched at the start: equal distances must still be equal arc lengths.
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, 10}});
    EXPECT_NEAR(p->PathLength(), 10.0f, 0.05f);
    for (float d : {1.0f, 3.0f, 5.0f, 7.5f})
        EXPECT_NEAR(p->EvaluatePositionAtDistance(d).z, d, 0.05f) << d;
}

TEST_F(SplineTest, PointsAreLocalToThePathObject) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 4}}, false, Vec3(10, 2, 0));
    p->transform().SetRotation(math::Euler(0, 90, 0));  // local +Z becomes world +X
    p->transform().SetLocalScale(Vec3(2));
    EXPECT_NEAR(p->PathLength(), 8.0f, 1e-3f);  // lengths are world units
    EXPECT_NEAR(glm::distance(p->EvaluatePositionAtDistance(8), Vec3(18, 2, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(p->EvaluateTangentAtDistance(1), Vec3(1, 0, 0)), 0.0f, 1e-4f);
    // Moving the object moves the path; changing the points changes the length.
    p->transform().SetPosition(Vec3(0));
    EXPECT_NEAR(glm::distance(p->EvaluatePositionAtDistance(0), Vec3(0)), 0.0f, 1e-4f);
    p->points.push_back({0, 0, 6});
    EXPECT_NEAR(p->PathLength(), 12.0f, 0.01f);
}

TEST_F(SplineTest, DegeneratePathsAreSafe) {
    SplinePath* none = Path({}, false, Vec3(1, 2, 3));
    EXPECT_EQ(none->PathLength(), 0.0f);
    EXPECT_EQ(none->EvaluatePositionAtDistance(5), Vec3(1, 2, 3));
    SplinePath* one = Path({{1, 0, 0}}, true);
    EXPECT_EQ(one->PathLength(), 0.0f);
    EXPECT_EQ(one->EvaluatePositionAtDistance(2), Vec3(1, 0, 0));
    EXPECT_EQ(one->EvaluateTangentAtDistance(2), one->transform().Forward());
    SplinePath* same = Path({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(same->StandardizeDistance(3), 0.0f);
}

}  // namespace
}  // namespace vantage::test
