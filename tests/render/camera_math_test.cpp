// World-to-screen and screen-to-ray of the camera, and frustum culling, in our left-handed axes.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Frustum.h"
#include "engine/render/Screen.h"

namespace vantage::test {
namespace {

// Half of a vertical view angle of 60°, which the expected edges take as the camera's default. At
// depth 10 the view reaches 10 * tan 30° = 5.77 up and, times the aspect of 16:9, 10.26 to the
// side.
const float kTan30 = std::tan(glm::radians(30.0f));
const float kAspect = 1280.0f / 720.0f;

class CameraMathTest : public RenderFixture {};

TEST_F(CameraMathTest, WorldToScreenFollowsTheAxes) {
    ASSERT_EQ(Screen::Width(), 1280);
    ASSERT_EQ(Screen::Height(), 720);
    struct Case {
        const char* what;
        Vec3 world;
        Vec3 screen;  // pixels from the bottom-left, z distance in front
    };
    // In the last row the point lies halfway from the centre to the right and top edges: 640 + 320
    // = 960 and 360 + 180 = 540. The third value is the depth along the view, not the length of
    // the line to the point: the top edge point is 11.5 away but has a depth of 10.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, {640, 360, 10}},
        {"top edge", {0, 10 * kTan30, 10}, {640, 720, 10}},
        {"bottom edge", {0, -10 * kTan30, 10}, {640, 0, 10}},
        {"right edge (+X is right)", {10 * kTan30 * kAspect, 0, 10}, {1280, 360, 10}},
        {"left edge", {-10 * kTan30 * kAspect, 0, 10}, {0, 360, 10}},
        {"quarter up and right, far", {50 * kTan30 * kAspect * 0.5f, 50 * kTan30 * 0.5f, 50}, {960, 540, 50}},
    };
    for (const Case& c : cases) {
        const Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.what;
        EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.what;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f) << c.what;
    }
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST_F(CameraMathTest, TurnedCameraLooksAlongItsForward) {
    cameraObject->transform().SetPosition({5, 2, 0});
    cameraObject->transform().SetEulerAngles({0, 90, 0});  // yaw right: forward is +X
    // The camera stands at x = 5, so a point at x = 15 and the same height is 10 straight ahead.
    const Vec3 ahead = camera->WorldToScreenPoint({15, 2, 0});
    EXPECT_NEAR(ahead.x, 640, 0.05f);
    EXPECT_NEAR(ahead.y, 360, 0.05f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    // After a right turn, -Z lies to the right.
    EXPECT_GT(camera->WorldToScreenPoint({15, 2, -3}).x, 640);
}

TEST_F(CameraMathTest, ScreenRaysPassBackThroughTheirPixel) {
    cameraObject->transform().SetPosition({1, 3, -4});
    cameraObject->transform().SetEulerAngles({20, -35, 0});
    camera->fieldOfView = 45;
    // The centre, two opposite corners and two points off the diagonal. Together with the tilt,
    // the turn and the narrower angle, a swapped axis or sign would show.
    const Vec2 pixels[] = {{640, 360}, {0, 0}, {1280, 720}, {100, 650}, {1100, 30}};
    for (const Vec2& p : pixels) {
        const Ray r = camera->ScreenPointToRay(p);
        EXPECT_NEAR(glm::length(r.direction), 1, 1e-5f);
        // Every point of one ray must fall on the same pixel, near or far.
        for (float d : {1.0f, 25.0f, 400.0f}) {
            const Vec3 back = camera->WorldToScreenPoint(r.GetPoint(d));
            EXPECT_NEAR(back.x, p.x, 0.1f) << d;
            EXPECT_NEAR(back.y, p.y, 0.1f) << d;
        }
    }
    const Ray centre = camera->ScreenPointToRay({640, 360});
    EXPECT_NEAR(glm::dot(centre.direction, cameraObject->transform().Forward()), 1, 1e-5f);
    // Rays begin on the near plane, not at the camera itself. Only for the centre pixel is that
    // distance exactly nearClip; towards the corners it is longer.
    EXPECT_NEAR(glm::distance(centre.origin, cameraObject->transform().Position()), camera->nearClip, 1e-3f);
}

TEST_F(CameraMathTest, ScreenToWorldPointIsAtTheGivenDistance) {
    cameraObject->transform().SetEulerAngles({10, 30, 0});
    // The 12 is again a depth along the view, so converting back must return all three numbers.
    const Vec3 w = camera->ScreenToWorldPoint({200, 500, 12});
    const Vec3 s = camera->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, 200, 0.05f);
    EXPECT_NEAR(s.y, 500, 0.05f);
    EXPECT_NEAR(s.z, 12, 1e-3f);
}

TEST_F(CameraMathTest, FrustumKeepsWhatTheCameraCanSee) {
    camera->farClip = 100;
    const Frustum f = camera->GetFrustum();
    struct Case {
        const char* what;
        Vec3 centre;
        Vec3 size;
        bool seen;
    };
    // A box counts as seen as soon as part of it is inside. The one across the far plane spans z
    // 98 to 102 around the limit of 100, and the one around the camera has its centre outside but
    // reaches past the near plane.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, false},
        {"wholly left of the view", {-30, 0, 10}, {1, 1, 1}, false},
        {"wholly above the view", {0, 30, 10}, {1, 1, 1}, false},
        {"straddles the right edge", {10 * kTan30 * kAspect, 0, 10}, {2, 2, 2}, true},
        {"beyond the far plane", {0, 0, 150}, {1, 1, 1}, false},
        {"across the far plane", {0, 0, 100}, {4, 4, 4}, true},
        {"nearer than the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
        {"around the camera", {0, 0, 0}, {4, 4, 4}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.Intersects(Bounds::FromCenterSize(c.centre, c.size)), c.seen) << c.what;
}

TEST(BoundsTest, TransformedBoxHoldsTheTurnedCorners) {
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    // Read from right to left: the box is stretched to 2 along x, then turned by 45° about y, then
    // moved to x = 10.
    const Mat4 m = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(math::Euler(0, 45, 0)) *
                   glm::scale(Mat4(1), Vec3(2, 1, 1));
    const Bounds b = unit.Transformed(m);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                // Each corner is pulled a ten-thousandth of the way towards the centre, so
                // rounding cannot place it just outside the box it defines.
                const Vec3 p = Vec3(m * Vec4(x, y, z, 1));
                EXPECT_TRUE(b.Contains(p + (b.Center() - p) * 1e-4f)) << p.x << " " << p.z;
            }
    // A turn about y leaves the height alone, while the width grows to 3 * 0.707 = 2.12.
    EXPECT_NEAR(b.Size().y, 1, 1e-5f);
    EXPECT_NEAR(b.Size().x, 3 * std::sqrt(0.5f), 1e-4f);  // (2 + 1) cos 45°
}

TEST_F(CameraMathTest, MainIsTheTaggedCameraWithTheHighestDepth) {
    EXPECT_EQ(Camera::Main(), camera);
    GameObject* other = World().CreateObject("Other");
    Camera* untaggedDeeper = other->AddComponent<Camera>();
    untaggedDeeper->depth = 5;
    EXPECT_EQ(Camera::Main(), camera) << "the tag wins over depth";
    GameObject* second = World().CreateObject("Second");
    second->SetTag("MainCamera");
    Camera* taggedDeeper = second->AddComponent<Camera>();
    taggedDeeper->depth = 1;
    EXPECT_EQ(Camera::Main(), taggedDeeper);
    // A camera on an inactive object no longer counts, although it has the tag and the higher
    // depth.
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
    // Now no active camera has the tag, so depth alone decides: 5 beats the first camera.
    cameraObject->SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), untaggedDeeper) << "no tagged camera: the deepest";
    // Three cameras exist, but the one on the inactive object is left out.
    std::vector<Camera*> order;
    Camera::AllEnabled(order);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), untaggedDeeper) << "highest depth draws last";
}

}  // namespace
}  // namespace vantage::test
