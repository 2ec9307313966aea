#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/FillShape.h"

namespace vantage {
namespace {

const ScreenRect kSquare{100, 100, 200, 200};  // centre (200, 200)

float Area(const std::vector<Vec2>& fan) {
    float a = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

TEST(LinearFill, ShowsThePartFromItsOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        ScreenRect shown;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {100, 100, 50, 200}},   // from the left
        {FillMethod::Horizontal, 1, 0.25f, {250, 100, 50, 200}},   // from the right
        {FillMethod::Vertical, 0, 0.5f, {100, 200, 200, 100}},     // from the bottom
        {FillMethod::Vertical, 1, 0.5f, {100, 100, 200, 100}},     // from the top
        {FillMethod::Horizontal, 0, 1.0f, kSquare},
        {FillMethod::Horizontal, 0, 0.0f, {100, 100, 0, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinearFillRect(kSquare, c.method, c.origin, c.amount), c.shown)
            << int(c.method) << " origin " << c.origin << " amount " << c.amount;
}

TEST(RadialFill, CoversItsShareOfTheRectangle) {
    // In a square each eighth of a turn covers an eighth of the area.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f})
        for (int origin = 0; origin < 4; ++origin)
            EXPECT_NEAR(Area(RadialFillFan(kSquare, origin, true, amount)), 40000 * amount, 1.0f)
                << "amount " << amount << " origin " << origin;
    EXPECT_TRUE(RadialFillFan(kSquare, 0, true, 0).empty());
}

TEST(RadialFill, EndsAtTheAngleOfTheAmount) {
    // 0.4 of a turn clockwise from the top ends 144 degrees on: screen angle -90 + 144 = 54.
    const auto fan = RadialFillFan(kSquare, 2, true, 0.4f);
    const Vec2 d = fan.back() - fan.front();
    EXPECT_NEAR(std::atan2(d.y, d.x) * 180 / 3.14159265f, 54, 0.01);
}

TEST(RadialFill, TurnsTheAskedWayFromTheOrigin) {
    // A quarter from the top: clockwise is the upper-right quarter, anticlockwise the upper-left.
    for (const Vec2& p : RadialFillFan(kSquare, 2, true, 0.25f)) {
        EXPECT_GE(p.x, 200 - 1e-3f);
        EXPECT_LE(p.y, 200 + 1e-3f);
    }
    for (const Vec2& p : RadialFillFan(kSquare, 2, false, 0.25f)) {
        EXPECT_LE(p.x, 200 + 1e-3f);
        EXPECT_LE(p.y, 200 + 1e-3f);
    }
    // From the bottom clockwise the first quarter is the lower-left one (screen y grows down).
    for (const Vec2& p : RadialFillFan(kSquare, 0, true, 0.25f)) {
        EXPECT_LE(p.x, 200 + 1e-3f);
        EXPECT_GE(p.y, 200 - 1e-3f);
    }
}

TEST(TurnedRectangle, TurnsAboutItsCentreAnticlockwiseOnTheScreen) {
    const ScreenRect wide{100, 100, 40, 20};  // centre (120, 110)
    struct Case {
        float degrees;
        Vec2 topLeftGoesTo;
    };
    const Case cases[] = {
        {0, {100, 100}},
        {90, {110, 130}},   // a quarter anticlockwise: the top edge becomes the left one
        {-90, {130, 90}},   // clockwise: it becomes the right one
        {180, {140, 120}},
    };
    for (const Case& c : cases) {
        const auto corners = TurnedCorners(wide, c.degrees);
        EXPECT_NEAR(corners[0].x, c.topLeftGoesTo.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(corners[0].y, c.topLeftGoesTo.y, 1e-3f) << c.degrees;
        EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 120, 1e-3f) << "about its centre";
        EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 110, 1e-3f) << "about its centre";
    }
}

TEST(TurnedRectangle, AWidgetsTurnIsItsRotationAboutTheAxisOutOfTheScreen) {
    for (float degrees : {0.0f, 30.0f, -135.0f, 90.0f})
        EXPECT_NEAR(ScreenTurnDegrees(math::Euler(0, 0, degrees)), degrees, 1e-3f);
}

}  // namespace
}  // namespace vantage
