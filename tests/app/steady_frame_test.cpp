// A steady frame allocates nothing: the game headless with its real content, each scene started
// and run until everything has begun moving (caches filled on first use), then a stretch of
// frames in which every heap allocation of the game's thread is counted. A frame that allocates
// fails the case, naming the call stacks that did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "bench/ZombieBenchWave.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitScripting.h"
#include "engine/store/Store.h"
#include "tests/common/CaseName.h"
#include "tests/common/HeapProbe.h"

namespace vantage::app {
namespace {

using vantage::testing::HeapProbe;

constexpr int kWarmFrames = 1800;   // 30 s: everyone walks, the cars have lapped, pools have grown
constexpr int kSteadyFrames = 1200;  // 20 s of play, counted

struct SteadyCase {
    const char* name;
    const char* scene;
    int level;        // the sniper level (active_Level)
    bool underFire;   // a shot along the starting view first: every enemy hears it and fires back
    int zombies;      // living zombies of a wave
};
void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() / ("vantage-steady-frame-" + std::to_string(::getpid()));
}

class SteadyFrame : public ::testing::TestWithParam<SteadyCase> {
protected:
    static void SetUpTestSuite() {
        Options o;
        o.headless = true;
        o.scene = "MainMenu";
        o.frames = 1;
        o.seed = 1;
        o.frameTime = 1.0f / 60;
        o.dataDir = DataDir().string();
        o.prefs = {{"isTutorial", "int", "1"}, {"selected_Weapon", "int", "1"}, {"active_Level", "int", "1"}};
        game = new Game(o);
        ASSERT_EQ(game->Run(), 0) << "the game did not start";
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
        std::filesystem::remove_all(DataDir());
    }

    static void Start(const SteadyCase& c) {
        Game& g = *game;
        if (c.zombies > 0) {
            StartWave(g, c.zombies);
        } else {
            g.GetStore().SetInt("active_Level", c.level);
            g.Scenes().LoadSceneNow(c.scene);
        }
        for (int i = 0; i < kWarmFrames; ++i) g.Step();
        if (c.underFire) {
            // A player the return fire cannot kill: the frames measured stay play, not a failed
            // mission's screens.
            if (auto* player = g.GetRuntime().GetWorld().FindObjectOfType<FirstPersonPlayer>()) player->hitPoints = 1e9f;
            kit_script::Fire();
            for (int i = 0; i < kWarmFrames; ++i) g.Step();
        }
    }

    static inline Game* game = nullptr;
};

TEST_P(SteadyFrame, AllocatesNothing) {
    const SteadyCase& c = GetParam();
    ASSERT_NE(game, nullptr);
    Start(c);
    const World& world = game->GetRuntime().GetWorld();
    HeapProbe::Watch();
    HeapProbe::StartRecording();
    int allocating = 0, turnover = 0;
    int64_t most = 0, total = 0;
    bool changedBefore = false;
    for (int i = 0; i < kSteadyFrames; ++i) {
        const int64_t before = HeapProbe::Count();
        const int mark = HeapProbe::Recorded();
        const uint64_t objects = world.ObjectTurnover();
        game->Step();
        const int64_t made = HeapProbe::Count() - before;
        // Under fire, a frame in which a bullet is fired or goes builds or tears down an object,
        // and the physics step of the next frame builds the new bullet's body: those may
        // allocate. Every other frame may not.
        const bool changed = world.ObjectTurnover() != objects;
        const bool building = changed || changedBefore;
        changedBefore = changed;
        if (c.underFire && building) {
            ++turnover;
            HeapProbe::ForgetSince(mark);
            continue;
        }
        if (made > 0) ++allocating;
        most = std::max(most, made);
        total += made;
    }
    HeapProbe::StopRecording();
    EXPECT_LE(turnover, kSteadyFrames / 4) << "too few steady frames to judge";
    EXPECT_EQ(allocating, 0) << allocating << " of " << kSteadyFrames - turnover << " steady frames allocated ("
                             << total << " allocations, at most " << most << " in one frame); where:\n"
                             << HeapProbe::Report(std::getenv("SITES") ? std::atoi(std::getenv("SITES")) : 12);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame,
                         ::testing::Values(SteadyCase{"sniper_level_1", "Sniper_Mode", 1, false, 0},
                                           SteadyCase{"sniper_level_20", "Sniper_Mode", 20, false, 0},
                                           SteadyCase{"sniper_level_20_under_fire", "Sniper_Mode", 20, true, 0},
                                           SteadyCase{"zombie_wave_20_alive", "ZombieMode", 0, false, 20},
                                           SteadyCase{"main_menu", "MainMenu", 0, false, 0}),
                         vantage::test::CaseName());

}  // namespace
}  // namespace vantage::app
