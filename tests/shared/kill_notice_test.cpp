// The notice a kill brings up over the HUD, and how long it stays.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/shared/EventHandler.h"
#include "game/shared/KillNotice.h"
#include "game/shared/ModeRegistry.h"

namespace {

using namespace vantage;

TEST(KillNoticeTest, AKillShowsTheNoticeForItsSecondsOfRealTime) {
    EventHandler::ClearAllForTests();
    ModeRegistry::ClearForTests();
    Runtime runtime;
    GameObject* hud = runtime.GetWorld().CreateObject("Hud");
    GameObject* label = runtime.GetWorld().CreateObject("Notice", &hud->transform());
    label->SetActive(false);
    KillNotice* notice = hud->AddComponent<KillNotice>();
    notice->label = label->AddComponent<Text>();
    notice->seconds = 1;
    runtime.RunFrames(1, 0.1f);

    EventHandler::enemyDeath.Raise();
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(notice->label->text, "TARGET DOWN") << "no mode, no head: a plain kill";
    Time::SetTimeScale(0.05f);  // the killing shot's slow motion does not hold it up
    runtime.RunFrames(9, 0.1f);
    EXPECT_TRUE(label->ActiveSelf());
    runtime.RunFrames(2, 0.1f);
    EXPECT_FALSE(label->ActiveSelf());

    hud->SetActive(false);
    EventHandler::enemyDeath.Raise();
    EXPECT_FALSE(label->ActiveInHierarchy()) << "a disabled notice no longer listens";
    EventHandler::ClearAllForTests();
}

}  // namespace
