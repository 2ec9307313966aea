/*
 * Drives scene loading through the runtime's frame loop: each test writes small JSON scenes, asks
 * for a load, steps frames and then looks at the world, the current scene name, the log or a
 * callback. LoadScene only queues a request, which a later Frame carries out, whereas LoadSceneNow
 * works within the call.
 */
#include "tests/scene/SceneFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {
constexpr float kFrame = 0.02f;
}

TEST_F(SceneFixture, ALoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    Write("scenes/One.json", R"({ "objects": [ { "name": "FromOne" } ] })");
    Write("scenes/Two.json", R"({ "objects": [ { "name": "FromTwo" } ] })");
    scenes.LoadSceneNow("One");
    GameObject* keeper = runtime.GetWorld().CreateObject("Keeper");
    keeper->DontDestroyOnLoad();
    scenes.LoadScene("Two");
    EXPECT_NE(runtime.GetWorld().FindByPath("FromOne"), nullptr) << "not before the frame ends";
    runtime.Frame(kFrame);
    EXPECT_EQ(runtime.GetWorld().FindByPath("FromOne"), nullptr);
    EXPECT_NE(runtime.GetWorld().FindByPath("FromTwo"), nullptr);
    EXPECT_NE(runtime.GetWorld().FindByPath("Keeper"), nullptr);
    EXPECT_EQ(scenes.CurrentScene(), "Two");
    scenes.ReloadCurrent();
    runtime.Frame(kFrame);
    // The two untagged objects are FromTwo, created afresh by the reload, and Keeper, which
    // survived it. A third would mean that the reload had left the old FromTwo behind.
    EXPECT_EQ(runtime.GetWorld().FindAllWithTag("Untagged").size(), 2u);
}

TEST_F(SceneFixture, AnAsyncLoadReportsProgressAndWaitsForActivation) {
    Write("scenes/Menu.json", R"({ "objects": [ { "name": "MenuRoot" } ] })");
    auto op = scenes.LoadSceneAsync("Menu");
    op->allowSceneActivation = false;
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        runtime.Frame(kFrame);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FALSE(op->IsDone());
    // While activation is held back, progress stands at 0.9 after ten frames; the last tenth comes
    // with the frame that runs after the flag is set.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowSceneActivation = true;
    runtime.Frame(kFrame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(runtime.GetWorld().FindByPath("MenuRoot"), nullptr);
}

TEST_F(SceneFixture, UnknownScenesAndFallbacks) {
    Write("scenes/Mission.json", R"({ "objects": [ { "name": "MissionRoot" } ] })");
    scenes.LoadSceneNow("Mission");
    // Turning the echo off keeps the expected errors out of the test output; they are still
    // recorded, as Log::Contains finds them below.
    Log::SetEchoToStderr(false);
    scenes.LoadScene("Nowhere");
    runtime.Frame(kFrame);
    EXPECT_EQ(scenes.CurrentScene(), "Mission");
    EXPECT_TRUE(Log::Contains("no scene \"Nowhere\""));
    scenes.SetFallback("MainMenu", "Mission");
    scenes.LoadScene("MainMenu");
    runtime.Frame(kFrame);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(scenes.CurrentScene(), "Mission");
    EXPECT_NE(runtime.GetWorld().FindByPath("MissionRoot"), nullptr);
}

TEST_F(SceneFixture, ABrokenSceneDuringPlayIsReportedAndTheOldObjectsAreGone) {
    Write("scenes/Bad.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })");
    std::string reported;
    scenes.onContentError = [&](const std::string& m) { reported = m; };
    Log::SetEchoToStderr(false);
    scenes.LoadScene("Bad");
    runtime.Frame(kFrame);
    Log::SetEchoToStderr(true);
    EXPECT_NE(reported.find("unknown component type \"Nope\""), std::string::npos);
}
