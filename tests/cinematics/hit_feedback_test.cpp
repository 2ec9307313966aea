// Hit feedback: the rising score, the billboard and the distortion registry.
#include "tests/cinematics/cinematics_fixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/cinematics/BillBoard_HealthBar.h"
#include "game/cinematics/DistortionEffect.h"
#include "game/cinematics/FloatingScore.h"

namespace cinematics_test {
namespace {

using HitFeedback = CinematicsFixture;

// Each frame adds 50 times the squared frame time, so a second's rise depends on the frame rate.
// At 1/60 s that is 60 steps of 50/3600, about 0.83 units; at 1/30 s it is 30 steps of 50/900,
// about 1.67.
TEST_F(HitFeedback, TheScoreRisesBySquaredFrameTimes) {
    struct Case {
        float frameSeconds;
        float risePerSecond;
    };
    for (const Case& c : {Case{1.0f / 60, 50.0f / 60}, Case{1.0f / 30, 50.0f / 30}}) {
        FloatingScore* score = world().CreateObject("Popup")->AddComponent<FloatingScore>();
        // Runs the popup's first frame before the start height is read, which keeps start-up out
        // of the measurement.
        runtime.RunFrames(1, c.frameSeconds);
        const float start = score->transform().Position().y;
        runtime.RunFor(1, c.frameSeconds);
        EXPECT_NEAR(score->transform().Position().y - start, c.risePerSecond, 0.05f) << c.frameSeconds;
        world().DestroyImmediate(&score->gameObject());
    }
}

TEST_F(HitFeedback, APausedScoreStaysAndShowsItsValue) {
    GameObject* o = world().CreateObject("Popup");
    FloatingScore* score = o->AddComponent<FloatingScore>();
    score->scorelabel = world().CreateObject("Label", &o->transform())->AddComponent<Text>();
    score->GetScore(25);
    EXPECT_EQ(score->scorelabel->text, "+25");
    // A time scale of zero makes the scaled frame time zero, so thirty frames must not move the
    // popup at all.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(o->transform().Position(), Vec3(0));
    // The handle reads as null once the object is destroyed, where a plain pointer would dangle.
    // The removal must work while time is still paused.
    const ObjectHandle popup = o;
    score->DestroyPopup();
    Frames(1);
    EXPECT_FALSE(popup.Get());
}

// The bar copies the camera's forward direction and does not turn toward its position. It is
// placed off the camera's line of sight so that the two would give different answers.
TEST_F(HitFeedback, ABillboardFacesTheWayTheCameraLooks) {
    GameObject* cam = world().CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetRotation(math::Euler(20, 60, 0));
    GameObject* bar = world().CreateObject("HealthBar");
    bar->transform().SetPosition(Vec3(5, 2, 9));
    bar->AddComponent<BillBoard_HealthBar>();
    Frames(1);
    EXPECT_NEAR(math::Angle(bar->transform().Forward(), cam->transform().Forward()), 0, 0.01f);
}

TEST_F(HitFeedback, DistortionObjectsRegisterOncePerEnablingAndStayOutOfTheNormalPass) {
    GameObject* o = world().CreateObject("HeatHaze");
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    DistortionEffect* effect = o->AddComponent<DistortionEffect>();
    // Counts occurrences instead of testing presence, so a double registration is noticed.
    auto count = [&] {
        const auto& all = DistortionRegistry::Registered();
        return std::count(all.begin(), all.end(), effect);
    };
    // No frame has run yet: adding the component is enough to register it and switch off the
    // renderer.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(effect->Renderer(), r);
    EXPECT_FALSE(r->Enabled());
    EXPECT_EQ(effect->Material(), r->SharedMaterial());
    o->SetActive(false);
    EXPECT_EQ(count(), 0);
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(count(), 1);
    // Enabling the object again must not bring the renderer back into the normal pass.
    EXPECT_FALSE(r->Enabled());
    world().DestroyImmediate(o);
    // Destroying the object while it is active must also take it out, or the registry would keep a
    // dangling pointer.
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace cinematics_test
