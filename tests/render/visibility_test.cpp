// "Seen by any camera": the became-invisible callback with the headless backend.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace vantage::test {
namespace {

// Counts instead of setting a flag, so a repeated call shows up as clearly as a missing one.
struct InvisibleProbe : Component {
    int calls = 0;
    void OnBecameInvisible() override { ++calls; }
};

class VisibilityTest : public RenderFixture {
protected:
    // The closing Frame makes the box seen before a test body starts; that is the state the
    // callback needs to leave.
    VisibilityTest() {
        box = Box({0, 0, 10});
        probe = box->AddComponent<InvisibleProbe>();
        renderer = box->GetComponent<MeshRenderer>();
        Frame();
    }
    // Visibility is settled during a frame, so a move shows in IsVisible and in the count only
    // after one.
    void MoveTo(const Vec3& p) {
        box->transform().SetPosition(p);
        Frame();
    }
    GameObject* box;
    InvisibleProbe* probe;
    MeshRenderer* renderer;
};

TEST_F(VisibilityTest, LeavingTheViewCallsOnceAndComingBackArmsItAgain) {
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_EQ(probe->calls, 0);
    MoveTo({0, 0, -10});
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_EQ(probe->calls, 1);
    Frame();
    MoveTo({0, 0, -20});
    EXPECT_EQ(probe->calls, 1) << "still unseen: no second call";
    MoveTo({0, 0, 10});
    EXPECT_EQ(probe->calls, 1);
    // Leaves sideways this time, at the old depth. The return just before armed the callback
    // again.
    MoveTo({100, 0, 10});
    EXPECT_EQ(probe->calls, 2);
}

TEST_F(VisibilityTest, AnotherCameraStillSeeingItKeepsItVisible) {
    GameObject* back = World().CreateObject("BackCamera");
    // Turned to look along -z, so the box leaves one view and enters the other within the same
    // frame.
    back->transform().SetEulerAngles({0, 180, 0});
    Camera* backCamera = back->AddComponent<Camera>();
    MoveTo({0, 0, -10});
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_EQ(probe->calls, 0);
    backCamera->SetEnabled(false);
    Frame();
    EXPECT_EQ(probe->calls, 1) << "a disabled camera sees nothing";
}

TEST_F(VisibilityTest, ACameraSeesOnlyTheLayersOfItsMask) {
    box->SetLayer(9);
    camera->cullingMask = ~(1 << 9);
    Frame();
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(VisibilityTest, NoCameraLeftMeansUnseen) {
    cameraObject->SetActive(false);
    Frame();
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(VisibilityTest, OnlyActiveComponentsHearItAndOncePerObject) {
    auto* disabledProbe = box->AddComponent<InvisibleProbe>();
    disabledProbe->SetEnabled(false);
    // The child's renderer goes out of view along with the box, and that must not add a call on
    // the parent.
    GameObject* child = World().CreateObject("Child", &box->transform());
    child->AddComponent<MeshRenderer>()->mesh = "Box";
    auto* secondRendererOnBox = box->AddComponent<SpriteRenderer>();
    Frame();
    ASSERT_TRUE(secondRendererOnBox->IsVisible());
    MoveTo({0, 0, -10});
    EXPECT_EQ(probe->calls, 1) << "two renderers on the object, one call";
    EXPECT_EQ(disabledProbe->calls, 0);
}

TEST_F(VisibilityTest, DestroyingFromTheCallbackIsSafe) {
    struct SelfDestruct : Component {
        // Destroys the object at once, from inside its own callback. The fixture's box, probe and
        // renderer pointers dangle afterwards, which is why the test looks the box up by name.
        void OnBecameInvisible() override { gameObject().GetWorld().DestroyImmediate(&gameObject()); }
    };
    box->AddComponent<SelfDestruct>();
    GameObject* other = Box({1, 0, 10}, "Other");
    auto* otherProbe = other->AddComponent<InvisibleProbe>();
    Frame();
    // Set directly and not through MoveTo, so that both objects leave in one frame and Other's
    // call falls in the same round as the destruction.
    box->transform().SetPosition({0, 0, -10});
    other->transform().SetPosition({1, 0, -10});
    Frame();
    EXPECT_EQ(otherProbe->calls, 1);
    EXPECT_EQ(World().Find("Box"), nullptr);
}

// Switching a renderer off ends its visibility but does not count as leaving the view.
TEST_F(VisibilityTest, DisabledRendererIsNotVisibleAndNotCalled) {
    renderer->SetEnabled(false);
    Frame();
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_EQ(probe->calls, 0);
}

}  // namespace
}  // namespace vantage::test
