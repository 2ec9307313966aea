#include "engine/anim/IndicatorMath.h"
#include "engine/anim/OffscreenIndicator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include <glm/gtx/string_cast.hpp>

#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

using IndicatorTest = AnimFixture;

TEST_F(IndicatorTest, PointsFromTheScreenEdgeTowardsWhatIsOutOfView) {
    // A camera at the origin looking along +Z, 90 degrees of view on a 1000 x 500 screen.
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(90.0f), 2.0f, 0.3f, 1000.0f);
    const Mat4 view(1);
    const Vec2 screen(1000, 500);
    const Vec2 margin(20);
    struct Case { Vec3 world; bool onScreen; Vec2 position; float angle; } cases[] = {
        {{0, 0, 10}, true, {500, 250}, -90},       // straight ahead: on screen, in the middle
        {{100, 0, 10}, false, {980, 250}, 0},      // far right: on the right edge
        {{-100, 0, 10}, false, {20, 250}, 180},    // far left
        {{0, 100, 10}, false, {500, 480}, 90},     // far above: on the top edge
        {{0, 0, -10}, false, {500, 20}, -90},      // straight behind: at the bottom
        {{10, 0, -10}, false, {980, 250}, 0},      // behind on the right: still to the right
        {{100, 100, 10}, false, {730, 480}, 0},    // up and right: leaves by the top (2:1 screen)
    };
    for (const Case& c : cases) {
        const IndicatorPlacement p = PlaceIndicator(projection * view, c.world, screen, margin);
        EXPECT_EQ(p.onScreen, c.onScreen) << glm::to_string(c.world);
        EXPECT_NEAR(p.position.x, c.position.x, 1.0f) << glm::to_string(c.world);
        EXPECT_NEAR(p.position.y, c.position.y, 1.0f) << glm::to_string(c.world);
        if (c.world != Vec3(100, 100, 10)) {
            EXPECT_NEAR(p.angle, c.angle, 0.5f) << glm::to_string(c.world);
        }
    }
    EXPECT_NEAR(PlaceIndicator(projection, {100, 100, 10}, screen, margin).angle, 45.0f, 0.5f);
    // A wider margin at the top and bottom: far above sits lower, far right stays on its edge.
    EXPECT_NEAR(PlaceIndicator(projection, {0, 100, 10}, screen, {20, 60}).position.y, 440, 1.0f);
    EXPECT_NEAR(PlaceIndicator(projection, {100, 0, 10}, screen, {20, 60}).position.x, 980, 1.0f);
}

TEST_F(IndicatorTest, HudShowsAnArrowForEachMarkerOutOfViewAndHidesItWithTheCharacter) {
    Screen::SetSize(1280, 720);
    GameObject* cam = world.CreateObject("Camera");
    cam->AddComponent<Camera>();
    GameObject* hudObject = world.CreateObject("Hud");
    auto* canvas = hudObject->AddComponent<Canvas>();
    canvas->referenceResolution = Vec2(1280, 720);
    auto* hud = hudObject->AddComponent<OffscreenIndicatorHud>();
    GameObject* enemy = world.CreateObject("Enemy");
    GameObject* marker = world.CreateObject("Indicator", &enemy->transform());
    marker->AddComponent<OffscreenIndicator>()->color = Color::Red();
    GameObject* other = world.CreateObject("Other");
    other->AddComponent<OffscreenIndicator>();

    enemy->transform().SetPosition(Vec3(0, 0, 20));   // in view: no arrow
    other->transform().SetPosition(Vec3(0, 0, 30));
    Frames(1);
    for (const ObjectHandle& a : hud->Arrows()) EXPECT_FALSE(a->ActiveSelf());

    enemy->transform().SetPosition(Vec3(-50, 0, 5));   // off to the left
    Frames(1);
    ASSERT_GE(hud->Arrows().size(), 1u);
    GameObject* arrow = hud->Arrows()[0].Get();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(arrow->GetComponent<UiRect>()->anchoredPosition.x, hud->margin, 1.0f);
    EXPECT_NEAR(arrow->GetComponent<UiRect>()->anchoredPosition.y, 360.0f, 1.0f);

    enemy->SetActive(false);  // the character fell: its marker is hidden with it
    Frames(1);
    for (const ObjectHandle& a : hud->Arrows()) EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(IndicatorTest, TheMarginsAreTheCanvassPixelsAndTheTopOnesKeepClearOfTheHudsBoxes) {
    Screen::SetSize(2560, 1440);  // twice the canvas's reference
    GameObject* cam = world.CreateObject("Camera");
    cam->AddComponent<Camera>();
    GameObject* hudObject = world.CreateObject("Hud");
    hudObject->AddComponent<Canvas>()->referenceResolution = Vec2(1280, 720);
    auto* hud = hudObject->AddComponent<OffscreenIndicatorHud>();
    hud->margin = 40;
    hud->verticalMargin = 120;
    GameObject* enemy = world.CreateObject("Enemy");
    world.CreateObject("Indicator", &enemy->transform())->AddComponent<OffscreenIndicator>();
    struct Case {
        Vec3 at;
        Vec2 anchored;  // reference pixels from the bottom left
    };
    for (const Case& c : {Case{{-50, 0, 5}, {40, 360}}, Case{{0, 50, 5}, {640, 600}}, Case{{0, -50, 5}, {640, 120}}}) {
        enemy->transform().SetPosition(c.at);
        Frames(1);
        ASSERT_FALSE(hud->Arrows().empty());
        const Vec2 p = hud->Arrows()[0]->GetComponent<UiRect>()->anchoredPosition;
        EXPECT_NEAR(p.x, c.anchored.x, 1.0f) << glm::to_string(c.at);
        EXPECT_NEAR(p.y, c.anchored.y, 1.0f) << glm::to_string(c.at);
    }
}

}  // namespace
}  // namespace vantage::test
