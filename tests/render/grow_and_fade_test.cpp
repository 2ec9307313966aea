// The short-lived ripple: it grows and fades over its time, then hides itself; shown again it
// starts over from where it first started; a paused game holds it still.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/GrowAndFade.h"

namespace vantage::test {
namespace {

// Runs a ripple object through whole frames and reads its scale and its sprite's alpha in between.
// The constructor gives each test a fresh ripple with a first scale of 0.5 and an alpha of 0.8;
// RunFor then turns seconds into frames, so a test lets time pass, then looks.
class GrowAndFadeTest : public RenderFixture {
protected:
    GrowAndFadeTest() {
        ripple = World().CreateObject("Ripple");
        ripple->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        sprite = ripple->AddComponent<Billboard>();
        sprite->color = {1, 1, 1, 0.8f};
        effect = ripple->AddComponent<GrowAndFade>();
        effect->seconds = 0.5f;
        effect->endScale = 4;
    }
    void RunFor(float seconds) {
        // Rounded to whole frames at 60 a second: 0.25 s gives 15 and 0.3 s gives 18, together
        // 0.55 s, just past the effect's 0.5 s.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
    }
    GameObject* ripple = nullptr;
    Billboard* sprite = nullptr;
    GrowAndFade* effect = nullptr;
};

TEST_F(GrowAndFadeTest, GrowsAndFadesThenHidesItselfAndStartsOverWhenShownAgain) {
    RunFor(0.25f);
    const float halfway = ripple->transform().LocalScale().x;
    // The scale goes from 0.5 to 0.5 × 4 = 2, so even growth would be at the midpoint, 1.25.
    EXPECT_GT(halfway, 0.5f * 2.5f) << "more than half grown at half time: fast first";
    EXPECT_LT(halfway, 0.5f * 4);
    EXPECT_GT(sprite->color.a, 0.0f);
    EXPECT_LT(sprite->color.a, 0.8f * 0.5f);
    RunFor(0.3f);
    EXPECT_FALSE(ripple->ActiveSelf()) << "done: hidden";
    EXPECT_NEAR(ripple->transform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-6f);
    ripple->SetActive(true);
    EXPECT_NEAR(ripple->transform().LocalScale().x, 0.5f, 1e-6f) << "from its own first scale again";
    EXPECT_NEAR(sprite->color.a, 0.8f, 1e-6f);
}

TEST_F(GrowAndFadeTest, APausedGameHoldsItStill) {
    RunFor(0.1f);
    const float scale = ripple->transform().LocalScale().x;
    Time::SetTimeScale(0);
    RunFor(2);
    // Put back before the checks, as the time scale is shared beyond this test.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(ripple->transform().LocalScale().x, scale);
    EXPECT_TRUE(ripple->ActiveSelf());
}

}  // namespace
}  // namespace vantage::test
