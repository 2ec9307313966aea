// Point lights: how far their light reaches, a flash's fade and end, and which of them a view
// lights its surfaces with (the headless views count them).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/PointLight.h"
#include "engine/render/ViewBuilder.h"

namespace vantage::test {
namespace {

class PointLightTest : public RenderFixture {
protected:
    PointLight* Light(const Vec3& at, float range = 5, float fade = 0) {
        GameObject* o = World().CreateObject("Light");
        o->transform().SetPosition(at);
        auto* l = o->AddComponent<PointLight>();
        l->range = range;
        l->fadeSeconds = fade;
        return l;
    }
    ViewData View() {
        ViewData view;
        stats = {};
        builder.Build(*camera, World(), QualitySettings::Levels()[1], 16.0f / 9.0f, view, stats);
        return view;
    }
    ViewBuilder builder;
    FrameStats stats;
};

TEST_F(PointLightTest, LightFallsSmoothlyToNothingAtItsRange) {
    PointLight* l = Light({0, 0, 5}, 4);
    struct Case { float distance, share; } cases[] = {{0, 1}, {2, 0.5625f}, {4, 0}, {9, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(l->Falloff(c.distance), c.share) << "at " << c.distance;
    l->range = 0;
    EXPECT_EQ(l->Falloff(0), 0) << "a light of no range lights nothing";
}

TEST_F(PointLightTest, AFlashIsWholeInItsFirstFrameThenFadesAndLeavesTheView) {
    PointLight* l = Light({0, 0, 5}, 5, 0.05f);
    l->intensity = 2;
    l->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(View().pointLightCount, 0) << "a disabled light is not seen";
    l->gameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(l->CurrentIntensity(), 2) << "the frame it came on in is drawn whole";
    ViewData view = View();
    ASSERT_EQ(view.pointLightCount, 1);
    EXPECT_FLOAT_EQ(view.pointLights[0].color.r, 2 * l->color.r);
    Frame();  // 1/60 s on
    EXPECT_NEAR(l->CurrentIntensity(), 2 * (1 - (1.0f / 60) / 0.05f), 1e-4f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(l->CurrentIntensity(), 0);
    EXPECT_EQ(View().pointLightCount, 0) << "a spent flash costs the surfaces nothing";
    EXPECT_EQ(stats.pointLights, 0);
    l->gameObject().SetActive(false);
    l->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(View().pointLightCount, 1) << "enabled again, it flashes again";
}

TEST_F(PointLightTest, AViewTakesTheNearestLightsItSeesUpToItsLimit) {
    // The camera looks along +Z: one behind it out of reach, one behind it whose light reaches
    // in front, and six ahead at growing distance.
    Light({0, 0, -20}, 5);
    Light({0, 0, -2}, 5);
    for (int i = 0; i < 6; ++i) Light({0, 0, 6.0f + 3.0f * float(6 - i)}, 2);
    Frame();
    const ViewData view = View();
    ASSERT_EQ(view.pointLightCount, kMaxPointLights);
    EXPECT_FLOAT_EQ(view.pointLights[0].position.z, -2) << "its light reaches the view";
    for (int k = 1; k < kMaxPointLights; ++k)
        EXPECT_FLOAT_EQ(view.pointLights[size_t(k)].position.z, 6.0f + 3.0f * float(k)) << "slot " << k;
    EXPECT_EQ(stats.pointLights, kMaxPointLights);
}

}  // namespace
}  // namespace vantage::test
