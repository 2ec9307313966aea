#include "engine/render/RenderSystem.h"
#include "engine/ui/UiOverlay.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

TEST_F(UiFixture, TheLayoutFollowsTheSizeOfTheDrawnPicture) {
    WindowOptions options;
    options.width = 800;
    options.height = 600;
    std::unique_ptr<RenderSystem> render = CreateRenderSystem(true, options);
    ASSERT_NE(render, nullptr);
    runtime.AddSystem(render.get());
    {
        UiOverlay overlay(ui, *render);
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* corner = MakeRect(canvas, "Corner", {1, 0}, {0, 0}, {100, 100});
        corner->GetComponent<UiRect>()->pivot = {1, 0};
        corner->AddComponent<UiImage>();
        runtime.Frame(1.0f / 30.0f);

        EXPECT_EQ(ui.ScreenWidth(), 800);
        EXPECT_EQ(ui.ScreenHeight(), 600);
        EXPECT_TRUE(ui.IsPointerOverWidget(795, 595));  // the lower-right corner of 800 x 600
    }
    runtime.RemoveSystem(render.get());
}

}  // namespace
}  // namespace vantage::testing
