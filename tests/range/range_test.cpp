// The shooting range: the draws of a layout's targets, the targets rising and falling with their
// movers, the controller's stored layout, the hits, the pause that keeps time running, the
// ammunition label and the visit's figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/anim/TransformTween.h"
#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ads/MissionAds.h"
#include "game/range/RangeScoreboard.h"
#include "game/range/ShootingRangeManager.h"
#include "game/range/Targets.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/ModeRegistry.h"
#include "tests/common/AdRequestLog.h"

namespace range_test {
namespace {

using namespace vantage;

// A power of two, so frame times add up without rounding: 16 frames are exactly 0.25 s.
constexpr float kFrame = 1.0f / 64;

// Event lists, registered modes, the log and the random numbers are shared by the whole process,
// so the fixture resets them around each test. Every test also gets a world and a settings store
// of its own.
struct RangeFixture : ::testing::Test {
    std::filesystem::path dir;
    Runtime runtime;
    std::unique_ptr<Store> store;
    vantage::testing::AdRequestLog adRequests;

    RangeFixture() {
        EventHandler::ClearAllForTests();
        ModeRegistry::ClearForTests();
        // A fixed seed makes the draws the same in every run.
        Random::Seed(3);
        Log::Clear();
        Log::SetEchoToStderr(false);
        // The process id and the test's name keep tests that run side by side from opening the
        // same settings file.
        dir = std::filesystem::temp_directory_path() /
              ("vantage-range-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        store = std::make_unique<Store>(dir / "settings.db");
    }
    ~RangeFixture() override {
        // The world is cleared first, so components are destroyed while the store and the event
        // lists still exist. The store is closed before its folder is removed.
        world().Clear();
        ModeRegistry::ClearForTests();
        EventHandler::ClearAllForTests();
        store.reset();
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(dir);
    }

    World& world() { return runtime.GetWorld(); }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }

    /// A layout of `count` slots under an inactive holder; movers carry their target as first child.
    ShootingRangeLevels Layout(const std::string& name, int count, bool moving = false) {
        ShootingRangeLevels layout;
        layout.level = name;
        GameObject* holder = world().CreateObject(name);
        // While the holder is inactive nothing below it counts as active, so no target stands
        // until the layout switches its holder on.
        holder->SetActive(false);
        layout.levels_Target_Holder = holder;
        layout.movingTargets = moving;
        for (int i = 0; i < count; ++i) {
            GameObject* slot = world().CreateObject(name + "/Slot" + std::to_string(i), &holder->transform());
            slot->SetActive(false);
            // The board is the object that carries Targets. In a still layout it is the slot
            // itself, in a moving one the slot's first child; the layout's list holds the slot in
            // both cases.
            GameObject* board = slot;
            if (moving) {
                board = world().CreateObject("Target", &slot->transform());
                board->SetActive(false);
            }
            board->AddComponent<Targets>()->isMovingTargets = moving;
            // A rise of 0.25 s takes 16 frames of kFrame.
            board->AddComponent<TransformTween>()->duration = 0.25f;
            layout.targets.push_back(slot);
        }
        return layout;
    }

    /// Which slot stands now (-1 for none; -2 for more than one).
    static int Standing(const ShootingRangeLevels& layout) {
        // A board counts only if its mover and the holder are active too. With slots 1 and 2 up,
        // the result goes from -1 to 1 and then to -2, and a third one leaves it at -2.
        int up = -1;
        for (size_t i = 0; i < layout.targets.size(); ++i) {
            GameObject* slot = layout.targets[i].Get();
            GameObject* board = layout.movingTargets ? &slot->transform().GetChild(0)->gameObject() : slot;
            if (!board->ActiveInHierarchy()) continue;
            up = up == -1 ? int(i) : -2;
        }
        return up;
    }
    /// Hits the standing target as the hit dispatch does: the target first, then the event.
    static void HitStanding(ShootingRangeLevels& layout) {
        // Exactly one target must stand: the -1 or -2 of Standing would turn into a huge index
        // here.
        GameObject* slot = layout.targets[size_t(Standing(layout))].Get();
        GameObject* board = layout.movingTargets ? &slot->transform().GetChild(0)->gameObject() : slot;
        // The order matters: the hit target is already down when listeners of targetHit draw the
        // next one. Without a manager in the world nothing is drawn, and the test calls
        // RandomTarget itself.
        board->GetComponent<Targets>()->OnGetHit();
        EventHandler::targetHit.Raise();
    }

    ShootingRangeManager* MakeRange(std::vector<ShootingRangeLevels> layouts) {
        // The manager is added before the objects it refers to exist, so its fields are filled in
        // before the build is closed.
        world().BeginBuild();
        GameObject* o = world().CreateObject("ShootingRange");
        auto* range = o->AddComponent<ShootingRangeManager>();
        range->Player = world().CreateObject("Player")->AddComponent<FirstPersonPlayer>();
        range->gameplayHud = world().CreateObject("Hud");
        range->Pause_Panel = world().CreateObject("PausePanel");
        range->Pause_Panel->SetActive(false);
        range->ammo_Label = world().CreateObject("Hud/Ammo", &range->gameplayHud->transform())->AddComponent<Text>();
        // The range now owns these layouts. Tests must look at range->Levels, because a layout
        // kept by the caller would not see the manager's draws.
        range->Levels = std::move(layouts);
        world().EndBuild();
        return range;
    }
};

// ---- draws --------------------------------------------------------------------------------

TEST_F(RangeFixture, TwoTargetsTakeStrictTurnsStartingWithTheSecond) {
    // The first draw is never index 0 and no draw repeats the one before. With two targets that
    // leaves a single choice each time, so the order is 1, 0, 1, 0 whatever the seed.
    ShootingRangeLevels layout = Layout("Pair", 2);
    std::vector<int> order;
    for (int i = 0; i < 12; ++i) {
        layout.RandomTarget();
        order.push_back(layout.old_Target);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
}

struct DrawCase {
    const char* name;
    int targets;
    bool moving;
};

// RangeFixture is already a test class, so only the parameter interface is added to it.
class Draws : public RangeFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, NeverTheSameTwiceInARowNeverIndexZeroFirstAndOneStandingAtATime) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(uint32_t(seed));
        // The world is not cleared between seeds, so each layout gets its own name. A new layout
        // also starts without the memory of an earlier draw.
        ShootingRangeLevels layout = Layout("L" + std::to_string(seed), GetParam().targets, GetParam().moving);
        layout.RandomTarget();
        ASSERT_NE(layout.old_Target, 0) << "seed " << seed;
        EXPECT_TRUE(layout.levels_Target_Holder->ActiveSelf());
        // The first draw counts too, so 41 draws in all must cover at most five targets. The seeds
        // are fixed, so the outcome does not change from run to run.
        std::set<int> seen{layout.old_Target};
        for (int hit = 0; hit < 40; ++hit) {
            ASSERT_EQ(Standing(layout), layout.old_Target);
            const int before = layout.old_Target;
            // No ShootingRangeManager exists in this test, so the event draws nothing and the gap
            // with no target standing can be seen.
            HitStanding(layout);
            EXPECT_EQ(Standing(layout), -1) << "the hit target is down before the next rises";
            layout.RandomTarget();
            ASSERT_NE(layout.old_Target, before) << "seed " << seed << " hit " << hit;
            // After a draw both fields hold the same index, the one the next draw has to avoid.
            EXPECT_EQ(layout.rand_Target, layout.old_Target);
            seen.insert(layout.old_Target);
        }
        EXPECT_EQ(int(seen.size()), GetParam().targets) << "every target comes up";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Draws,
                         ::testing::Values(DrawCase{"ThreeStanding", 3, false}, DrawCase{"FiveStanding", 5, false},
                                           DrawCase{"ThreeOnMovers", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeFixture, ALayoutOfOneTargetRaisesItAgainInsteadOfDrawingForEver) {
    // With a single target, the rule against repeats can never be met, so a draw that insisted on
    // it would not return. The empty layout has nothing to raise, yet its holder is still switched
    // on.
    ShootingRangeLevels one = Layout("One", 1);
    one.RandomTarget();
    EXPECT_EQ(Standing(one), 0);
    ShootingRangeLevels none = Layout("None", 0);
    none.RandomTarget();
    EXPECT_TRUE(none.levels_Target_Holder->ActiveSelf());
}

// ---- targets and movers -----------------------------------------------------------------

TEST_F(RangeFixture, ATargetRisesAtItsFirstRaiseOnlyAndTakesItsMoverDownWhenHit) {
    ShootingRangeLevels layout = Layout("Movers", 2, true);
    // With two targets the first draw is always slot 1, which is why the mover is taken from index
    // 1.
    layout.RandomTarget();  // slot 1 and its target
    GameObject* mover = layout.targets[1].Get();
    GameObject* board = &mover->transform().GetChild(0)->gameObject();
    TransformTween* tween = board->GetComponent<TransformTween>();
    EXPECT_TRUE(mover->ActiveSelf());
    EXPECT_TRUE(tween->IsPlaying()) << "raised by its tween";
    // 30 frames are about 0.47 s, well past the 0.25 s of the rise.
    Frames(30);
    EXPECT_EQ(tween->Progress(), 1);
    // Called without raising targetHit, so what follows is the work of the target alone.
    board->GetComponent<Targets>()->OnGetHit();
    EXPECT_FALSE(board->ActiveSelf());
    EXPECT_FALSE(mover->ActiveSelf()) << "the mover goes with it";
    layout.RandomTarget();  // slot 0
    layout.RandomTarget();  // slot 1 again: only activated
    EXPECT_TRUE(board->ActiveSelf());
    EXPECT_TRUE(mover->ActiveSelf());
    // A tween that rests at its end passes as well; only one that is under way again would fail.
    EXPECT_FALSE(tween->IsPlaying() && tween->Progress() < 1) << "no second MoveUp";
}

// ---- the controller ---------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    int stored;
    int played;
    bool warned;
};

class StoredLayout : public RangeFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StoredLayout, TheStoredLayoutIsPlayedAndOneOutsideTheSceneFallsBackToLayoutZero) {
    // Written before the range is built, so the number is in place whenever the manager reads it.
    store->SetInt(CustomPrefs::activeLevel_ShootingRange, GetParam().stored);
    // Three layouts make 0 to 2 valid, so the cases 3 and -1 lie just outside on either side.
    ShootingRangeManager* range = MakeRange({Layout("A", 2), Layout("B", 3), Layout("C", 2)});
    Frames(1);
    EXPECT_EQ(range->activeLevel, GetParam().played);
    // The holders of the other layouts must stay off, or two layouts would stand in the scene
    // together.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(range->Levels[size_t(i)].levels_Target_Holder->ActiveSelf(), i == GetParam().played) << i;
    bool warned = false;
    // The fixture empties the log beforehand, so a warning from an earlier test cannot be counted
    // here.
    for (const LogLine& l : Log::Lines()) warned |= l.text.find("playing layout 0") != std::string::npos;
    EXPECT_EQ(warned, GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredLayout,
                         ::testing::Values(LayoutCase{"First", 0, 0, false}, LayoutCase{"Last", 2, 2, false},
                                           LayoutCase{"PastTheLast", 3, 0, true}, LayoutCase{"Negative", -1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeFixture, EachHitRaisesAnotherTargetAndOtherShotsChangeNothing) {
    store->SetInt(CustomPrefs::activeLevel_ShootingRange, 0);
    ShootingRangeManager* range = MakeRange({Layout("A", 3)});
    Frames(1);
    // A reference, not a copy: the draws made by the manager have to show up in it.
    ShootingRangeLevels& layout = range->Levels[0];
    const int first = Standing(layout);
    EventHandler::SendPlayerFireEvent();  // a miss: only the shot's own event
    Frames(2);
    EXPECT_EQ(Standing(layout), first);
    // Here the manager listens, and it raises the next target within the event itself, so no frame
    // is needed before looking.
    HitStanding(layout);
    EXPECT_NE(Standing(layout), first);
    // Being different from first would also hold for -1 or -2, so this makes sure that exactly one
    // target stands.
    EXPECT_GE(Standing(layout), 0);
}

TEST_F(RangeFixture, PauseAsksForAnAdEachTimeAndTheRangeTimeRunsOn) {
    ShootingRangeManager* range = MakeRange({Layout("A", 2)});
    Frames(1);
    for (int press = 1; press <= 2; ++press) {
        range->OnClickPause();
        // The count covers the whole test, so it equals the number of presses so far.
        EXPECT_EQ(adRequests.Count("ShowInterstitial"), press);
        EXPECT_TRUE(range->Pause_Panel->ActiveSelf());
        EXPECT_FALSE(range->gameplayHud->ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 1);
        range->OnClickResume();
        EXPECT_FALSE(range->Pause_Panel->ActiveSelf());
        EXPECT_TRUE(range->gameplayHud->ActiveSelf());
    }
    // No layout was ever stored, so getting the default -5 back proves that the range did not save
    // the layout it fell back on.
    EXPECT_EQ(store->GetInt(CustomPrefs::activeLevel_ShootingRange, -5), -5) << "the range writes nothing";
}

TEST_F(RangeFixture, TheAmmunitionLabelShowsMagazineAndReserve) {
    WeaponRecord rifle;
    rifle.id = 1;
    rifle.name = "Rifle";
    rifle.magazine = 5;
    rifle.reserveAmmo = 20;
    // The catalogue is shared by the whole process: it is filled before the inventory is added and
    // emptied again at the end for the tests that follow.
    WeaponCatalog::Set({rifle});
    ShootingRangeManager* range = MakeRange({Layout("A", 2)});
    // The inventory joins a player that is already built, so the label has to find it while the
    // range runs.
    range->Player->gameObject().AddComponent<WeaponInventory>();
    Frames(2);
    WeaponInventory* inventory = range->Player->Inventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(range->ammo_Label->text, "5/20");
    // The round comes out of the magazine alone: 5 becomes 4 and the reserve stays at 20.
    inventory->SpendRound();
    Frames(1);
    EXPECT_EQ(range->ammo_Label->text, "4/20");
    WeaponCatalog::Clear();
}

// ---- the visit's figures ----------------------------------------------------------------

TEST(RangeScoreboardText, ShotsHitsAndRoundedAccuracy) {
    // Without a shot there is nothing to divide by, so dashes stand in for the percentage.
    EXPECT_EQ(RangeScoreboard::Text(0, 0), "SHOTS 0   HITS 0   ACCURACY --");
    // 2 of 3 is 66.7 %, which is rounded, not cut off.
    EXPECT_EQ(RangeScoreboard::Text(3, 2), "SHOTS 3   HITS 2   ACCURACY 67%");
    EXPECT_EQ(RangeScoreboard::Text(10, 10), "SHOTS 10   HITS 10   ACCURACY 100%");
    // More hits than shots would give 300 %, so the figure is capped at 100.
    EXPECT_EQ(RangeScoreboard::Text(1, 3), "SHOTS 1   HITS 3   ACCURACY 100%");
}

}  // namespace
}  // namespace range_test
