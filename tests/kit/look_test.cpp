/*
 * Checks the angle arithmetic on its own first, then the look component that uses it. The
 * arithmetic covers clamping, sorting out reversed limits, finding an equal angle within limits,
 * and measuring a direction. For the component, limits and starting angles come from the game's
 * hook or, without an answer, from its fields, and are applied in the first frame; tests therefore
 * change them between making the rig and running that frame. Later turns go through the same
 * limits.
 */
#include <gtest/gtest.h>

#include "engine/kit/LookMath.h"
#include "tests/kit/KitFixture.h"
#include "tests/common/CaseName.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// Angles in degrees. The friend PrintTo makes gtest print the row's name in place of the struct's
// bytes.
struct ClampCase {
    const char* name;
    float angle, min, max, expected;
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class HorizontalClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(HorizontalClamp, KeepsTheViewInsideItsLimits) {
    const ClampCase& c = GetParam();
    EXPECT_NEAR(look::ClampHorizontal(c.angle, c.min, c.max), c.expected, 1e-4f) << c.name;
}

// Limits a whole turn apart do not stop the view but wrap it: 190 becomes 190 - 360 = -170, and
// -200 becomes 160. With limits of 90 to 270 the angle 200 must stay 200, as wrapping it to -160
// would put it outside. Equal limits leave one possible angle, so 30 becomes 15.
INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalClamp,
    ::testing::Values(ClampCase{"inside", 10, -60, 60, 10}, ClampCase{"past the right limit", 75, -60, 60, 60},
                      ClampCase{"past the left limit", -90, -60, 60, -60}, ClampCase{"on a limit", 60, -60, 60, 60},
                      ClampCase{"limits beyond half a turn", 200, 90, 270, 200},
                      ClampCase{"a whole turn turns freely", 190, -180, 180, -170},
                      ClampCase{"free turning wraps the other way", -200, -180, 180, 160},
                      ClampCase{"an empty range pins the view", 30, 15, 15, 15}),
    vantage::test::CaseName());

// Two bounds apply and the tighter one wins: 50 stops at the given 40, while 120 is allowed by its
// limits but still stops at kVerticalLimit.
TEST(VerticalClamp, StaysShortOfStraightUpAndDownWhateverTheLimits) {
    EXPECT_FLOAT_EQ(look::ClampVertical(50, -30, 40), 40);
    EXPECT_FLOAT_EQ(look::ClampVertical(-50, -30, 40), -30);
    EXPECT_FLOAT_EQ(look::ClampVertical(120, -120, 120), look::kVerticalLimit);
    EXPECT_FLOAT_EQ(look::ClampVertical(-120, -120, 120), -look::kVerticalLimit);
}

// The limits have to be put in order before the start is clamped. Here 40 and -40 become -40 to
// 40, and only then does a start of 90 come to 40; likewise -30 comes to the sorted lower limit of
// -10.
TEST(ViewSetupNormalised, SwapsReversedLimitsAndPutsTheStartInside) {
    ViewSetup s;
    s.minHorizontal = 40;
    s.maxHorizontal = -40;
    s.minVertical = 20;
    s.maxVertical = -10;
    s.startHorizontal = 90;
    s.startVertical = -30;
    const ViewSetup n = look::Normalised(s);
    EXPECT_FLOAT_EQ(n.minHorizontal, -40);
    EXPECT_FLOAT_EQ(n.maxHorizontal, 40);
    EXPECT_FLOAT_EQ(n.minVertical, -10);
    EXPECT_FLOAT_EQ(n.maxVertical, 20);
    EXPECT_FLOAT_EQ(n.startHorizontal, 40);
    EXPECT_FLOAT_EQ(n.startVertical, -10);
}

// Whole turns are added to look for a fit: 0 has none, since 0 and 360 both miss 90 to 270. The
// tolerance is small, taking in 60.0005 against a limit of 60 but not 61.
TEST(FitHorizontal, FindsTheEquivalentAngleInsideLimitsPastHalfATurn) {
    // A direction at -150 degrees is the same as 210, which limits of 90..270 allow.
    ASSERT_TRUE(look::FitHorizontal(-150, 90, 270).has_value());
    EXPECT_NEAR(*look::FitHorizontal(-150, 90, 270), 210, 1e-4f);
    EXPECT_FALSE(look::FitHorizontal(0, 90, 270).has_value());
    EXPECT_FALSE(look::FitHorizontal(61, -60, 60).has_value());
    EXPECT_TRUE(look::FitHorizontal(60.0005f, -60, 60).has_value()) << "a hair over the limit is on it";
}

// x is the angle to the right and y the angle upwards, in degrees. The directions need not have
// unit length: (1, 0, 1) gives 45 as it stands.
TEST(AnglesOf, MeasuresRightAndUpFromForward) {
    EXPECT_NEAR(look::AnglesOf({1, 0, 1}).x, 45, 1e-4f);
    EXPECT_NEAR(look::AnglesOf({-1, 0, 0}).x, -90, 1e-4f);
    EXPECT_NEAR(look::AnglesOf({0, 1, 1}).y, 45, 1e-4f);
    EXPECT_NEAR(look::AnglesOf({0, -1, 1}).y, -45, 1e-4f);
}

using LookTest = KitFixture;

TEST_F(LookTest, TheGamesViewHookSetsLimitsAndStartingAnglesWhenTheLookStarts) {
    bool flagsSeen = false;
    // The hook gets the component itself, so it can read the mode flags and also write to it, as
    // it does with level. What it returns replaces the limits and starting angles.
    KitHooks::Get().viewSetup = [&](LookController& look) -> std::optional<ViewSetup> {
        flagsSeen = look.isCityMode && !look.isDailyMission;
        look.level = 3;
        ViewSetup s;
        s.minHorizontal = -30;
        s.maxHorizontal = 50;
        s.minVertical = -20;
        s.maxVertical = 10;
        s.startHorizontal = 25;
        s.startVertical = -5;
        return s;
    };
    Rig rig = MakeRig();
    // Set after the rig is made, yet the hook must see it: this holds only because the hook is
    // called when the look starts, in the frame below.
    rig.look->isCityMode = true;
    Frames(1);
    EXPECT_TRUE(flagsSeen);
    EXPECT_EQ(rig.look->level, 3);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 25);
    EXPECT_FLOAT_EQ(rig.look->Vertical(), -5);
    // The camera looks where the angles say: 25 degrees right and 5 down.
    const Vec3 f = rig.camera->transform().Forward();
    EXPECT_NEAR(look::AnglesOf(f).x, 25, 1e-3f);
    EXPECT_NEAR(look::AnglesOf(f).y, -5, 1e-3f);

    // Later angles meet the limits the hook gave, so 100 stops at 50 and 40 stops at 10.
    rig.look->SetAngles(100, 40);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 50);
    EXPECT_FLOAT_EQ(rig.look->Vertical(), 10);
}

// An empty answer is not the same as a setup of zeros: the fields are used as they are, and the
// start of 35 is still brought to the limit of 10.
TEST_F(LookTest, WithoutAnAnswerFromTheGameTheEditorFieldsHold) {
    KitHooks::Get().viewSetup = [](LookController&) -> std::optional<ViewSetup> { return std::nullopt; };
    Rig rig = MakeRig();
    rig.look->minHorizontal = -10;
    rig.look->maxHorizontal = 10;
    rig.look->startHorizontal = 35;  // outside: starts on the limit
    rig.look->startVertical = 12;
    Frames(1);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 10);
    EXPECT_FLOAT_EQ(rig.look->Vertical(), 12);
}

TEST_F(LookTest, AnglesAreMeasuredFromTheRigsOwnForward) {
    Rig rig = MakeRig();
    rig.root->transform().SetRotation(math::Euler(0, 90, 0));  // the rig faces +X
    rig.look->startHorizontal = 30;
    Frames(1);
    // The rig's own 90 degrees plus the starting 30 make 120 in the world. A view measured from
    // the world's forward would give 30.
    EXPECT_NEAR(look::AnglesOf(rig.camera->transform().Forward()).x, 120, 1e-3f);
}

struct TurnCase {
    const char* what;
    KitControls controls;
    bool scoped;
    bool invertY;
    Vec2 expected;  // degrees turned
};

TEST_F(LookTest, TurningFollowsEachDeviceWithItsOwnRateAndTheScopeSensitivity) {
    Rig rig = MakeRig();
    Frames(1);
    rig.look->sensitivity = 2;
    rig.look->scopeSensitivity = 0.5f;
    rig.look->mouseDegreesPerPixel = 0.1f;
    rig.look->touchDegreesPerPixel = 0.2f;
    rig.look->stickDegreesPerSecond = 80;
    auto controls = [](Vec2 pointer, Vec2 touch, Vec2 stick) {
        KitControls c;
        c.pointerLook = pointer;
        c.touchLook = touch;
        c.stickLook = stick;
        return c;
    };
    const TurnCase cases[] = {
        {"mouse", controls({10, 5}, {}, {}), false, false, {2, 1}},
        {"mouse through the scope", controls({10, 5}, {}, {}), true, false, {0.5f, 0.25f}},
        {"mouse with y inverted", controls({10, 5}, {}, {}), false, true, {2, -1}},
        {"touch drag", controls({}, {5, -5}, {}), false, false, {2, -2}},
        {"stick for one frame", controls({}, {}, {1, 0.5f}), false, false, {10, 5}},
    };
    for (const TurnCase& c : cases) {
        // Turns add to the present angles, so starting from zero makes the final angles equal to
        // the degrees turned in this case.
        rig.look->SetAngles(0, 0);
        rig.look->invertY = c.invertY;
        rig.look->Turn(c.controls, c.scoped, kFrame);
        EXPECT_NEAR(rig.look->Horizontal(), c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(rig.look->Vertical(), c.expected.y, 1e-4f) << c.what;
    }
}

}  // namespace
