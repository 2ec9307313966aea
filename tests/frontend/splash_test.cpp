// The splash's loading bar: a step every two seconds of game time, each adding speed times that
// frame's duration, and the menu's load once the bar is full.
#include "game/frontend/SplashManager.h"
#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

class Splash : public ::testing::Test {
protected:
    Splash() : root(std::filesystem::temp_directory_path() / ("vantage-splash-" + std::to_string(::getpid()) + "-" +
                                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "MainMenu.json") << R"({"objects": [{"name": "Menu"}]})";
        previous = Assets::Root();
        Assets::SetRoot(root);
        runtime.AddSystem(&scenes);
        GameObject* bar = runtime.GetWorld().CreateObject("Bar");
        image = bar->AddComponent<UiImage>();
        image->fillAmount = 0.7f;  // whatever the scene left: the splash starts from empty
        splash = runtime.GetWorld().CreateObject("Splash")->AddComponent<SplashManager>();
        splash->loading_Bar_panel = image;
    }
    ~Splash() override {
        runtime.GetWorld().Clear();
        runtime.RemoveSystem(&scenes);
        Assets::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
    /// Seconds of fixed frames until the menu's load begins (at most `limit`), or -1.
    float LoadBeginsAfter(float frame, float limit) {
        float t = 0;
        while (t <= limit) {
            runtime.Frame(frame);
            t += frame;
            if (splash && splash->MenuLoad()) return t;
        }
        return -1;
    }

    std::filesystem::path root, previous;
    StoreFolder store;
    Runtime runtime;
    SceneManager scenes;
    UiImage* image = nullptr;
    SplashManager* splash = nullptr;
};

TEST_F(Splash, QuarterStepsLoadTheMenuAtTheFifthCheck) {
    splash->speed = 5.0f;  // 5 x 0.05 s: a quarter per step
    runtime.Frame(0.05f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.0f);
    EXPECT_NEAR(LoadBeginsAfter(0.05f, 20), 10.0f, 0.051f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    for (int i = 0; i < 5; ++i) runtime.Frame(0.05f);
    EXPECT_EQ(scenes.CurrentScene(), "MainMenu");
}

TEST_F(Splash, EachStepUsesTheFrameOfThatMoment) {
    splash->speed = 5.0f;
    runtime.Frame(0.1f);  // frames of 0.1 s: half the bar per step
    EXPECT_NEAR(LoadBeginsAfter(0.1f, 20), 6.0f, 0.11f);
}

TEST_F(Splash, EvenAHugeSpeedShowsTheSplashForFourSeconds) {
    splash->speed = 1e6f;
    runtime.Frame(0.05f);
    EXPECT_NEAR(LoadBeginsAfter(0.05f, 20), 4.0f, 0.051f);
}

TEST_F(Splash, WithoutAPositiveSpeedTheMenuNeverLoads) {
    for (float speed : {0.0f, -3.0f}) {
        splash->speed = speed;
        EXPECT_EQ(LoadBeginsAfter(0.05f, 30), -1) << speed;
    }
}

TEST_F(Splash, TheSplashWritesNothingAndAnAdRequestLeavesTheBarAlone) {
    splash->speed = 5.0f;
    runtime.Frame(0.05f);
    splash->ShowAd();  // no orchestrator here: skipped
    EXPECT_GT(LoadBeginsAfter(0.05f, 20), 0);
    for (const auto& p : CustomPrefs::all) EXPECT_FALSE(store.Get().HasKey(*p.key)) << p.name;
}

}  // namespace
}  // namespace frontend_test
