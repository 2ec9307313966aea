// A still screen in a real window is drawn once and then left alone, and anything that would
// change its picture (a widget, the 3D view, the quality level, the window, a scene change) is
// drawn at once. The frame on screen, not a frame left undrawn, is what a screenshot reads.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiOverlay.h"
#include "tests/common/CaseName.h"
#include "tests/common/TestWindow.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

class StillScreen : public UiFixture {
protected:
    void SetUp() override {
        std::string error;
        render = OpenTestWindow(runtime, 320, 180, error, WindowResize::Allowed);
        ASSERT_TRUE(render) << error;
        render->SkipUnchangedFrames(true);
        overlay = std::make_unique<UiOverlay>(ui, *render);
        BuildScene();
    }
    void TearDown() override {
        overlay.reset();
        World().Clear();
        render.reset();
        QualitySettings::SetQualityLevel(QualitySettings::kStartupLevel);
    }

    void BuildScene() {
        GameObject* cam = World().CreateObject("Camera");
        cam->transform().SetPosition({0, 1, -6});
        camera = cam->AddComponent<Camera>();
        box = World().CreateObject("Box");
        box->transform().SetPosition({0, 1, 0});
        boxRenderer = box->AddComponent<MeshRenderer>();
        boxRenderer->mesh = "Box";
        boxRenderer->color = {0.8f, 0.2f, 0.1f, 1};

        GameObject* canvas = MakeCanvas("Hud");
        GameObject* panel = MakeRect(canvas, "Panel", {0.1f, 0.1f}, {0, 0}, {200, 200});
        panelImage = panel->AddComponent<UiImage>();
        panelImage->color = {0, 0, 1, 1};
        label = MakeRect(canvas, "Timer", {0.5f, 0.9f}, {0, 0}, {600, 120})->AddComponent<Text>();
        label->text = "1:00";
        label->fontSize = 60;
        button = MakeButton(canvas, "Play", {0, -200}, nullptr, {400, 160});

        worldCanvas = World().CreateObject("Score");
        worldCanvas->transform().SetPosition({1.5f, 2, 0});
        auto* c = worldCanvas->AddComponent<Canvas>();
        c->renderMode = CanvasRenderMode::WorldSpace;
        c->referenceResolution = {100, 50};
        c->worldUnitsPerPixel = 0.01f;
        GameObject* score = World().CreateObject("Text", &worldCanvas->transform());
        score->AddComponent<UiRect>()->Stretch();
        scoreText = score->AddComponent<Text>();
        scoreText->text = "+100";
        scoreText->fontSize = 30;
    }

public:
    // For the table of changes.
    vantage::World& Scene() { return World(); }
    UiSystem& Ui() { return ui; }
    void Rebuild() {
        runtime.UnloadSceneObjects();
        BuildScene();
    }

    /// Frames drawn while `frames` frames pass.
    int64_t DrawnOver(int frames) {
        const int64_t before = render->FramesDrawn();
        for (int i = 0; i < frames; ++i) runtime.Frame(1.0f / 60);
        return render->FramesDrawn() - before;
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(render->GetWindow()->Native());
        e.window.event = what;
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);  // the watch has seen it; nobody else reads the queue here
    }

    TestWindow render;
    std::unique_ptr<UiOverlay> overlay;
    Camera* camera = nullptr;
    GameObject* box = nullptr;
    MeshRenderer* boxRenderer = nullptr;
    UiImage* panelImage = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
    GameObject* worldCanvas = nullptr;
    Text* scoreText = nullptr;
};

TEST_F(StillScreen, IsDrawnOnceAndThenLeftAloneWhileTheLoopRuns) {
    EXPECT_EQ(DrawnOver(1), 1);
    const int64_t skipped = render->FramesSkipped();
    EXPECT_EQ(DrawnOver(20), 0);
    EXPECT_EQ(render->FramesSkipped() - skipped, 20);
    render->SkipUnchangedFrames(false);
    EXPECT_EQ(DrawnOver(3), 3) << "asked to, every frame is drawn";
}

struct ChangeCase {
    const char* name;
    std::function<void(StillScreen&)> change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class AChange : public StillScreen, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(AChange, IsDrawnOnceAndTheScreenIsStillAgainAfterIt) {
    ASSERT_EQ(DrawnOver(1), 1);
    ASSERT_EQ(DrawnOver(3), 0);
    GetParam().change(*this);
    EXPECT_EQ(DrawnOver(1), 1) << "the change is drawn in the frame it happens";
    EXPECT_EQ(DrawnOver(3), 0) << "and only then";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AChange,
    ::testing::Values(
        // Widgets: a countdown's text, a colour, a press, a move, one hidden, one destroyed.
        ChangeCase{"label_text", [](StillScreen& t) { t.label->text = "0:59"; }},
        ChangeCase{"panel_colour", [](StillScreen& t) { t.panelImage->color = {0, 1, 0, 1}; }},
        ChangeCase{"button_pressed",
                   [](StillScreen& t) {
                       const ScreenRect r = t.button->GetComponent<UiRect>()->ScreenRectangle();
                       t.Ui().PointerDown(r.x + r.width / 2, r.y + r.height / 2);
                   }},
        ChangeCase{"widget_moved", [](StillScreen& t) { t.label->GetComponent<UiRect>()->anchoredPosition.x += 5; }},
        ChangeCase{"widget_hidden", [](StillScreen& t) { t.panelImage->gameObject().SetActive(false); }},
        ChangeCase{"widget_destroyed_before_the_draw",
                   [](StillScreen& t) { t.Scene().Destroy(&t.panelImage->gameObject()); }},
        ChangeCase{"world_canvas_text", [](StillScreen& t) { t.scoreText->text = "+200"; }},
        ChangeCase{"world_canvas_moved", [](StillScreen& t) { t.worldCanvas->transform().SetPosition({1.4f, 2, 0}); }},
        // The 3D view.
        ChangeCase{"box_moved", [](StillScreen& t) { t.box->transform().SetPosition({0.1f, 1, 0}); }},
        ChangeCase{"box_colour", [](StillScreen& t) { t.boxRenderer->color = {0.1f, 0.8f, 0.1f, 1}; }},
        ChangeCase{"camera_turned", [](StillScreen& t) { t.camera->transform().SetEulerAngles({0, 1, 0}); }},
        ChangeCase{"sky_colour", [](StillScreen& t) { RenderSettings::Current().skyTopColor = {1, 0, 0, 1}; }},
        ChangeCase{"quality_level", [](StillScreen&) { QualitySettings::SetQualityLevel(0); }},
        // The window and the scene.
        ChangeCase{"window_exposed", [](StillScreen& t) { t.PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        ChangeCase{"window_focus_lost", [](StillScreen& t) { t.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
        ChangeCase{"window_restored", [](StillScreen& t) { t.PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
        ChangeCase{"window_resized", [](StillScreen& t) { SDL_SetWindowSize(t.render->GetWindow()->Native(), 300, 170); }},
        ChangeCase{"same_scene_loaded_again", [](StillScreen& t) { t.Rebuild(); }},
        ChangeCase{"screenshots_asked_for_again",
                   [](StillScreen& t) {
                       t.render->KeepLastFrame(false);
                       t.render->KeepLastFrame(true);
                   }}),
    vantage::test::CaseName());

TEST_F(StillScreen, TheMouseComingOntoAButtonAndLeavingItIsDrawnOnceEach) {
    button->GetComponent<UiImage>()->color = {0.23f, 0.27f, 0.35f, 1};  // the menus' slate
    ui.PointerMove(2, 2);
    ASSERT_EQ(DrawnOver(1), 1);
    const ScreenRect r = button->GetComponent<UiRect>()->ScreenRectangle();  // laid out in the window
    const float x = r.x + r.width / 2, y = r.y + r.height / 2;
    ui.PointerMove(4, 3);
    EXPECT_EQ(DrawnOver(3), 0) << "wandering over no widget";
    ui.PointerMove(x, y);
    EXPECT_EQ(DrawnOver(1), 1) << "lit in the frame the pointer comes";
    ui.PointerMove(x + 5, y + 2);
    EXPECT_EQ(DrawnOver(3), 0) << "moving over the same button";
    ui.PointerMove(2, 2);
    EXPECT_EQ(DrawnOver(1), 1) << "unlit in the frame it leaves";
    EXPECT_EQ(DrawnOver(3), 0);
}

TEST_F(StillScreen, AScreenshotReadsTheFrameOnScreenNotOneLeftUndrawn) {
    DrawnOver(2);
    panelImage->color = {0, 1, 0, 1};
    ASSERT_EQ(DrawnOver(5), 1);
    Image im;
    std::string error;
    ASSERT_TRUE(render->ReadFrame(im, &error)) << error;
    const ScreenRect r = panelImage->GetComponent<UiRect>()->ScreenRectangle();
    const uint8_t* p = &im.rgba[(size_t(r.y + r.height / 2) * size_t(im.width) + size_t(r.x + r.width / 2)) * 4];
    EXPECT_LT(p[0], 30);
    EXPECT_GT(p[1], 220) << "the panel's new colour, drawn once and kept on screen";
    EXPECT_LT(p[2], 30);
}

TEST_F(StillScreen, AnOverlayTheSignatureDoesNotCoverKeepsEveryFrameDrawn) {
    int calls = 0;
    const int id = render->AddOverlay([&](int, int) { ++calls; });
    EXPECT_EQ(DrawnOver(4), 4);
    EXPECT_EQ(calls, 4);
    render->RemoveOverlay(id);
    DrawnOver(1);
    EXPECT_EQ(DrawnOver(3), 0);
}

}  // namespace
}  // namespace vantage::testing
