// A floating health bar keeps its height on screen between a least and a most number of rows of
// a 1080-row picture, whatever the distance or the view, and is hidden within reach.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenHeightClamp.h"
#include "engine/render/SpriteRenderer.h"

namespace vantage::test {
namespace {

// The zombies' bar: a 1.06 × 0.14 back at a scale of 0.6, so 0.084 m high as made.
constexpr float kBackHeight = 0.14f;
constexpr float kMadeScale = 0.6f;

class ScreenHeightClampTest : public RenderFixture {
protected:
    ScreenHeightClampTest() {
        GameObject* zombie = World().CreateObject("Zombie");
        bar = World().CreateObject("HealthBar", &zombie->transform());
        bar->transform().SetLocalScale(Vec3(kMadeScale));
        clamp = bar->AddComponent<ScreenHeightClamp>();
        clamp->height = kBackHeight;
        clamp->minPixels = 6;
        clamp->maxPixels = 14;
        clamp->hideNearer = 1.5f;
        GameObject* back = World().CreateObject("Back", &bar->transform());
        sprite = back->AddComponent<SpriteRenderer>();
        sprite->size = {1.06f, kBackHeight};
    }
    void PlaceAt(float depth) {
        bar->transform().SetPosition({0.3f, 0.4f, depth});  // a little off the centre of the view
        Frame();
    }
    /// The back's height on screen in rows of a 1080-row picture, as the camera projects it.
    float Rows() const {
        const Vec3 top = camera->WorldToScreenPoint(bar->transform().TransformPoint({0, kBackHeight / 2, 0}));
        const Vec3 bottom = camera->WorldToScreenPoint(bar->transform().TransformPoint({0, -kBackHeight / 2, 0}));
        return (top.y - bottom.y) / float(Screen::Height()) * ScreenHeightClamp::kReferenceRows;
    }

    GameObject* bar = nullptr;
    ScreenHeightClamp* clamp = nullptr;
    SpriteRenderer* sprite = nullptr;
};

struct RowsCase {
    const char* name;
    float depth;
    float fieldOfView;
    float rows;  // 0: hidden
};

class BarRows : public ScreenHeightClampTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(BarRows, StaysWithinItsRowsAndHidesWithinReach) {
    camera->fieldOfView = GetParam().fieldOfView;
    PlaceAt(GetParam().depth);
    if (GetParam().rows == 0) {
        EXPECT_FALSE(sprite->Enabled());
        return;
    }
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(Rows(), GetParam().rows, 0.05f);
}

// As made, the bar is 0.084 / (1.1547 × d) × 1080 = 78.6 / d rows high in the eye's 60° view;
// a 10° scope magnifies that 6.6 times.
INSTANTIATE_TEST_SUITE_P(Distances, BarRows,
                         ::testing::Values(RowsCase{"AcrossTheYardAsMade", 8, 60, 9.821f},
                                           RowsCase{"CloseCapped", 3, 60, 14}, RowsCase{"FarKeptReadable", 30, 60, 6},
                                           RowsCase{"ThroughAScopeCapped", 20, 10, 14},
                                           RowsCase{"JustOutOfReachCapped", 1.6f, 60, 14},
                                           RowsCase{"WithinReachHidden", 1.2f, 60, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenHeightClampTest, ComesBackFromWithinReachAtItsCappedSize) {
    PlaceAt(1.0f);
    ASSERT_FALSE(sprite->Enabled());
    PlaceAt(5.0f);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(Rows(), 14, 0.05f) << "scaled from its made size, not from the last frame's";
    PlaceAt(8.0f);
    EXPECT_NEAR(Rows(), 9.821f, 0.05f);
}

TEST_F(ScreenHeightClampTest, LeavesARendererSomeoneElseTurnedOffAlone) {
    sprite->SetEnabled(false);
    PlaceAt(1.0f);
    PlaceAt(5.0f);
    EXPECT_FALSE(sprite->Enabled());
}

}  // namespace
}  // namespace vantage::test
