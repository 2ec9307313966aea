// A paused mission stands still: the game with its real content, each mode's scene started and
// run a moment, paused as the player's Escape pauses it, then many frames at time scale 0 in
// which no object of the scene may move or turn (and so the picture under the pause panel stays
// the same).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "game/shared/ModeRegistry.h"
#include "tests/common/CaseName.h"
#include "tests/common/WholeGame.h"

namespace vantage::app {
namespace {

constexpr int kPausedFrames = 600;  // 10 s at 60 frames a second

struct PausedCase {
    const char* name;
    const char* scene;
    ModeKind mode;
    int level;          // the sniper level (active_Level) or the daily layout (dailyMissionCounter)
    int framesBefore;   // frames of play before the pause
    bool underFire;     // a shot along the starting view first: the enemies hear it, run and fire
};
void PrintTo(const PausedCase& c, std::ostream* os) { *os << c.name; }

std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() / ("vantage-paused-still-" + std::to_string(::getpid()));
}

struct Pose {
    std::string path;
    Vec3 position;
    Quat rotation;
};

void Collect(const GameObject& o, std::vector<Pose>& out) {
    out.push_back({o.Path(), o.transform().Position(), o.transform().Rotation()});
    for (const ObjectHandle& h : o.transform().Children())
        if (const GameObject* child = h.Get()) Collect(*child, out);
}

std::vector<Pose> Poses(const World& world) {
    std::vector<Pose> out;
    for (const GameObject* root : world.Roots()) Collect(*root, out);
    return out;
}

class PausedStill : public ::testing::TestWithParam<PausedCase> {
protected:
    static void SetUpTestSuite() {
        game = vantage::testing::StartWholeGame(DataDir(), {{"isTutorial", "int", "1"},
                                                            {"selected_Weapon", "int", "1"},
                                                            {"game_Init", "int", "1"},
                                                            {"isDoneProfile", "int", "1"}})
                   .release();
    }
    static void TearDownTestSuite() { vantage::testing::StopWholeGame(game, DataDir()); }

    static void Start(const PausedCase& c) {
        Game& g = *game;
        g.GetStore().SetInt("active_Level", c.level);
        g.GetStore().SetInt("dailyMissionCounter", c.level);
        g.Scenes().LoadSceneNow(c.scene);
        for (int i = 0; i < c.framesBefore; ++i) g.Step();
        // The player survives the return fire: the pause comes during play, not after it.
        if (c.underFire) vantage::testing::DrawFire(g, c.framesBefore);
    }

    static inline Game* game = nullptr;
};

TEST_P(PausedStill, NothingMovesOrTurnsWhilePaused) {
    const PausedCase& c = GetParam();
    ASSERT_NE(game, nullptr);
    Start(c);
    ModeController* mode = ModeRegistry::Find(c.mode);
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->PauseFromPlayer()) << "the mode did not pause";
    game->Step();  // the frame of the pause itself may still be a moving one
    ASSERT_EQ(Time::TimeScale(), 0);
    const World& world = game->GetRuntime().GetWorld();
    const std::vector<Pose> before = Poses(world);
    for (int i = 0; i < kPausedFrames; ++i) game->Step();
    const std::vector<Pose> after = Poses(world);
    ASSERT_EQ(after.size(), before.size()) << "objects came or went while paused";
    int moved = 0;
    std::string which;
    for (size_t i = 0; i < before.size(); ++i) {
        const Pose& a = before[i];
        const Pose& b = after[i];
        if (a.path == b.path && a.position == b.position && a.rotation == b.rotation) continue;
        if (++moved <= 10) which += "\n  " + a.path;
    }
    EXPECT_EQ(moved, 0) << moved << " objects moved or turned in " << kPausedFrames << " paused frames:" << which;
}

std::vector<PausedCase> Cases() {
    static std::vector<std::string> names;  // the cases' names live as long as the cases
    names.reserve(32);
    std::vector<PausedCase> out;
    auto add = [&](std::string name, const char* scene, ModeKind mode, int level, int before, bool fire) {
        names.push_back(std::move(name));
        out.push_back({names.back().c_str(), scene, mode, level, before, fire});
    };
    // Paused at once, when a patrol's turn is slowest, on every level; level 20 again under fire.
    for (int level = 1; level <= 20; ++level)
        add("sniper_level_" + std::to_string(level), "Sniper_Mode", ModeKind::Sniper, level, 5, false);
    add("sniper_level_20_under_fire", "Sniper_Mode", ModeKind::Sniper, 20, 30, true);
    for (int layout = 1; layout <= 5; ++layout)
        add("daily_layout_" + std::to_string(layout) + "_under_fire", "DailyMission", ModeKind::DailyMission, layout, 5, true);
    add("zombie_wave_under_fire", "ZombieMode", ModeKind::Zombie, 1, 300, true);
    return out;
}
INSTANTIATE_TEST_SUITE_P(Modes, PausedStill, ::testing::ValuesIn(Cases()), vantage::test::CaseName());

}  // namespace
}  // namespace vantage::app
