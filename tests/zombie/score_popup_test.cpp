// The zombie's "+25" as the player sees it: a small line on screen at any distance and through
// any scope, standing off the crosshair's centre, and gone soon after the hit.
#include "tests/zombie/zombie_fixture.h"

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "tests/common/CaseName.h"

using namespace vantage;
using namespace zombie_test;

namespace {

constexpr float kReferenceRows = 1080;
constexpr float kEye = 1.5f;

struct PopupCase {
    const char* name;
    float depth;
    float fieldOfView;
    float rows;  // the line's height in rows of a 1080-row picture
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class ScorePopup : public ZombieFixture {
protected:
    ScorePopup() {
        Screen::SetSize(1280, 720);
        GameObject* eye = world.CreateObject("Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, kEye, 0});  // looking along +Z
        camera = eye->AddComponent<Camera>();
    }

    /// The popup as the zombie shows it, at a hit straight ahead: in the middle of the view.
    GameObject* HitAt(float depth) {
        popup = Templates::Instantiate(TemplateRef{"Zombie_FloatingScore"}, {0, kEye, depth}, Quat(1, 0, 0, 0));
        if (!popup) throw std::runtime_error("no score popup");
        popup->GetComponent<FloatingScore>()->GetScore(25);
        return popup;
    }

    /// The score's line on screen, in rows of a 1080-row picture from the view's centre (y up).
    struct Box {
        float left, right, bottom, top;
        float Height() const { return top - bottom; }
    };
    Box Shown() {
        UiLayout::Build(world, float(Screen::Width()), float(Screen::Height()), nodes);
        const Canvas* canvas = popup->GetComponent<Canvas>();
        const GameObject* label = &popup->GetComponent<FloatingScore>()->scorelabel->gameObject();
        for (const UiNode& n : nodes) {
            if (n.object != label) continue;
            const ScreenRect& r = n.rect;  // canvas pixels, y down
            const Vec3 a = camera->WorldToScreenPoint(canvas->PixelToWorld({r.x, r.y + r.height}));
            const Vec3 b = camera->WorldToScreenPoint(canvas->PixelToWorld({r.x + r.width, r.y}));
            const float k = kReferenceRows / float(Screen::Height());
            const float cx = Screen::Width() * 0.5f, cy = Screen::Height() * 0.5f;
            return {(a.x - cx) * k, (b.x - cx) * k, (a.y - cy) * k, (b.y - cy) * k};
        }
        ADD_FAILURE() << "the score's line is not laid out";
        return {};
    }

    Camera* camera = nullptr;
    GameObject* popup = nullptr;
    std::vector<UiNode> nodes;
};

class PopupRows : public ScorePopup, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupRows, StaysSmallAndOffTheCrosshairsCentre) {
    camera->fieldOfView = GetParam().fieldOfView;
    HitAt(GetParam().depth);
    const float line = GetParam().rows;
    // Right of and above the middle of the view by most of a line, whatever its size: from its
    // first frame, swelled, and as it rises.
    auto offTheCentre = [line](const Box& box) {
        EXPECT_GT(box.left, line) << "the centre and the hit marker's corners stay clear";
        EXPECT_GT(box.bottom, 0.5f * line);
        EXPECT_LT(box.right, 8 * line) << "still beside the hit";
    };
    Frames(1);
    offTheCentre(Shown());
    Seconds(0.2f);
    const Box settled = Shown();
    offTheCentre(settled);
    EXPECT_NEAR(settled.Height(), line, 0.1f) << "its line's height once the swell is over";
}

// As made, the line is 0.24 m high: 224.5 / d rows in the eye's 60° view, 735 / d in a 20°
// scope, 1482 / d in a 10° one and 4243 / d at 3.5°.
INSTANTIATE_TEST_SUITE_P(Views, PopupRows,
                         ::testing::Values(PopupCase{"HipAcrossTheYardAsMade", 8, 60, 28.06f},
                                           PopupCase{"HipWithinReachCapped", 0.8f, 60, 30},
                                           PopupCase{"HipCloseCapped", 3, 60, 30},
                                           PopupCase{"HipFarKeptReadable", 40, 60, 24},
                                           PopupCase{"ScopeCloseCapped", 15, 20, 30},
                                           PopupCase{"ScopeFarKeptReadable", 60, 20, 24},
                                           PopupCase{"TenDegreesCapped", 30, 10, 30},
                                           PopupCase{"NarrowestScopeCapped", 100, 3.5f, 30}),
                         vantage::test::CaseName());

TEST_F(ScorePopup, FadesAndIsGoneWellBeforeTheNextShot) {
    HitAt(10);
    Text* label = popup->GetComponent<FloatingScore>()->scorelabel.Get();
    Seconds(0.25f);
    EXPECT_EQ(label->text, "+25");
    EXPECT_NEAR(label->color.a, 1, 1e-3f) << "whole for its first moments";
    Seconds(0.3f);
    EXPECT_LT(label->color.a, 0.5f) << "fading";
    EXPECT_EQ(Popups(), 1);
    Seconds(0.1f);
    EXPECT_EQ(Popups(), 0) << "its animation's end removes it";
}

}  // namespace
