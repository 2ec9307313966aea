// What the painter draws for a widget: a turned one (the off-screen arrows) is drawn turned.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"

namespace vantage {
namespace {

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

class Painter : public ::testing::Test {
protected:
    Painter() : context(ImGui::CreateContext()) {}
    ~Painter() override { ImGui::DestroyContext(context); }

    /// Where the painted vertices of one plain image at `r` turned by `degrees` lie.
    Box Paint(const ScreenRect& r, float degrees) {
        World world;
        GameObject* arrow = world.CreateObject("Arrow");
        arrow->AddComponent<UiImage>();
        arrow->transform().SetLocalRotation(math::Euler(0, 0, degrees));
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushClipRect({0, 0}, {4096, 4096});
        UiPaintCache cache;
        UiNode node;
        node.object = arrow;
        node.rect = r;
        UiPainter(list, fonts, [](const std::string&) { return UiPicture{}; }, cache).Paint({node}, nullptr);
        Box b;
        for (const ImDrawVert& v : list.VtxBuffer) {
            if ((v.col >> IM_COL32_A_SHIFT) == 0) continue;  // the anti-aliased fringe's outer edge
            b.left = std::min(b.left, v.pos.x);
            b.right = std::max(b.right, v.pos.x);
            b.top = std::min(b.top, v.pos.y);
            b.bottom = std::max(b.bottom, v.pos.y);
        }
        return b;
    }

    ImGuiContext* context;
    UiFonts fonts;
};

TEST_F(Painter, AWidgetTurnedAQuarterIsDrawnStandingOnItsEnd) {
    const ScreenRect wide{100, 100, 40, 20};  // centre (120, 110)
    const Box flat = Paint(wide, 0);
    EXPECT_NEAR(flat.right - flat.left, 40, 1.5f);
    EXPECT_NEAR(flat.bottom - flat.top, 20, 1.5f);
    const Box standing = Paint(wide, 90);
    EXPECT_NEAR(standing.right - standing.left, 20, 1.5f) << "as wide as it was high";
    EXPECT_NEAR(standing.bottom - standing.top, 40, 1.5f);
    EXPECT_NEAR((standing.left + standing.right) / 2, 120, 0.5f) << "about its centre";
    EXPECT_NEAR((standing.top + standing.bottom) / 2, 110, 0.5f);
}

}  // namespace
}  // namespace vantage
