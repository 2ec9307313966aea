/*
 * Plays zombie waves in fixed time steps and reads the outcome from labels, panels, the stored
 * counter and the analytics log. A test builds a wave, runs one frame so that it starts, and then
 * lets time pass or raises kills; the times in the tests count from that first frame. The stored
 * counter links one wave to the next: it sets the target, a win raises it and a loss leaves it
 * alone. The last tests give the wave unsound counters, incomplete scenes and a sparse setup.
 */
#include "tests/zombie/wave_fixture.h"

#include <algorithm>

#include "game/zombie/ZombieContentChecks.h"

using namespace vantage;
using namespace zombie_test;

namespace {

struct Wave : WaveFixture {
    // Stored before a test builds its wave, which takes its target from it. Tests directly on
    // WaveFixture go without this value.
    void SetUp() override { SetPrefs(CustomPrefs::zombieCounter, 10); }
};

TEST_F(Wave, StartsWithTheTargetTheObjectiveAndTwoZeros) {
    MakeWave();
    Frames(1);
    // Five seconds for each zombie of the target: 10 gives 50 here, and 12 gives 60 after a win.
    EXPECT_FLOAT_EQ(wave->time_Counter, 50);
    EXPECT_EQ(wave->objecttiveLabel->text, "Shoot 10 Zombies");
    EXPECT_EQ(wave->kill_Label->text, "00");
    EXPECT_EQ(ModeRegistry::Find(ModeKind::Zombie), wave);
    EXPECT_EQ(wave->StartingWeapon(), 1);
}

TEST_F(Wave, ZombiesSpawnAt0And2ThenEvery3SecondsAroundTheSpawnPoints) {
    MakeWave();
    Frames(1);
    EXPECT_EQ(Zombies(), 0) << "the wave starts";
    Frames(1);
    EXPECT_EQ(Zombies(), 1) << "the first on the first frame after start";
    struct Step {
        float at;
        int spawned;
    };
    // The second frame above already lies one frame after the start, and each step below advances
    // only by the difference.
    float now = kFrame;
    for (const Step& s : {Step{1.9f, 1}, Step{2.1f, 2}, Step{4.9f, 2}, Step{5.1f, 3}, Step{8.1f, 4}, Step{11.1f, 5}}) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Zombies(), s.spawned) << "at " << s.at << " s";
    }
    // Spawns fall at 0, 2, 5, 8 and so on up to 47: one, plus sixteen from 2 to 47, makes 17. The
    // next is due at 50, just as the countdown reaches zero, and still comes.
    Seconds(49.9f - now);
    EXPECT_EQ(Zombies(), 17);
    Seconds(0.2f);
    EXPECT_EQ(Zombies(), 18) << "18 within the 50 seconds";
    Seconds(5);
    EXPECT_EQ(Zombies(), 18) << "the countdown's end stopped the spawning";
    // Every zombie stands within the offsets of a spawn point and faces the player.
    for (GameObject* root : world().Roots()) {
        if (!root->GetComponent<Zombie_Behavior>()) continue;
        const Vec3 at = root->transform().Position();
        bool nearPoint = false;
        for (GameObject* p : points) {
            const Vec3 d = at - p->transform().Position();
            // Offsets from a point are whole numbers from -2 to 1 on x and z. The small margins
            // absorb float error, as most points on the circle have fractional coordinates.
            auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-4f && v > -2.01f && v < 1.01f; };
            nearPoint |= whole(d.x) && whole(d.z) && std::abs(d.y) < 1e-5f;
        }
        EXPECT_TRUE(nearPoint) << "zombie at " << at.x << "," << at.z;
        const Vec3 toPlayer = glm::normalize(player->transform().Position() - at);
        // The dot product of two unit vectors is the cosine of their angle, so this allows about
        // 2.6 degrees.
        EXPECT_GT(glm::dot(root->transform().Forward(), toPlayer), 0.999f);
    }
}

TEST_F(Wave, TheCountdownShowsMinutesAndSecondsTurnsRedAndFailsOneTickAfterZero) {
    MakeWave()->timer_Label->text = "01:10";  // what the scene shows, another wave's time
    Frames(1);
    EXPECT_EQ(Timer(), "00:50") << "the wave's own time from its first frame";
    Seconds(1);
    EXPECT_EQ(Timer(), "00:49") << "one second after start";
    Seconds(38);
    EXPECT_EQ(Timer(), "00:11");
    // At 40 seconds the display reaches 10, the first value in red; 11 was still plain.
    Seconds(1);
    EXPECT_EQ(Timer(), "<color=red>00:10</color>");
    Seconds(10);
    EXPECT_EQ(Timer(), "<color=red>00:00</color>");
    EXPECT_FALSE(wave->IsLost());
    Seconds(1);
    EXPECT_TRUE(wave->IsLost()) << "51 seconds after start";
    EXPECT_TRUE(wave->isGameOver);
    // The number in the event is the wave's target, not its kills: nothing was killed here.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"zombie_mode_failed_with_zombie_count10"});
    const int spawned = Zombies();
    Seconds(0.25f);
    EXPECT_TRUE(Shown(wave->died_Panel));
    EXPECT_FALSE(Shown(wave->gameplay_Hud));
    Seconds(1);
    EXPECT_FALSE(Shown(wave->died_Panel));
    EXPECT_TRUE(Shown(wave->fail_Panel));
    // With the waits above this makes 7.25 seconds, longer than two spawn intervals, so spawning
    // that still ran would show.
    Seconds(6);
    EXPECT_EQ(Zombies(), spawned) << "spawning stopped with the countdown";
    EXPECT_EQ(Prefs(CustomPrefs::zombieCounter), 10) << "a lost wave stores nothing";
}

TEST_F(Wave, TheTenthKillWinsPanelsFollowAndTheNextWaveAsksForTwelve) {
    MakeWave();
    Frames(1);
    Kill(9);
    EXPECT_EQ(wave->kill_Label->text, "09");
    EXPECT_FALSE(wave->isGameOver);
    Kill(1);
    EXPECT_TRUE(wave->isGameOver);
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"zombie_mode_completed_with_zombie_count10"});
    // Stops just short of 2 seconds after the win; the next step crosses them, which pins the
    // victory panel's delay.
    Seconds(1.95f);
    EXPECT_FALSE(Shown(wave->victory_Panel));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(wave->victory_Panel));
    EXPECT_EQ(Prefs(CustomPrefs::zombieCounter), 12);
    Seconds(1);
    EXPECT_TRUE(Shown(wave->complete_Panel));
    EXPECT_FALSE(Shown(wave->victory_Panel));
    EXPECT_TRUE(wave->isLevelCompleted);
    Kill(2);
    EXPECT_EQ(wave->kill_Label->text, "12") << "later kills count on and change nothing else";
    EXPECT_EQ(AnalyticsEvents().size(), 1u) << "meeting the raised target again is no second win";
    Seconds(4);
    EXPECT_EQ(Prefs(CustomPrefs::zombieCounter), 12);

    // The stored counter outlives the world, so the new wave starts from the 12 that the win left.
    world().Clear();
    MakeWave();
    Frames(1);
    EXPECT_FLOAT_EQ(wave->time_Counter, 60);
    EXPECT_EQ(wave->objecttiveLabel->text, "Shoot 12 Zombies");
}

TEST_F(Wave, OnlyTheFirstFailureCountsAndAWonWaveStaysWon) {
    MakeWave();
    Frames(1);
    // Blow after blow at 1 hit point: one failure, one log line, panels on their first timing.
    wave->OnlevelFail();
    Seconds(0.2f);
    wave->OnlevelFail();
    Seconds(0.1f);
    wave->OnlevelFail();
    EXPECT_TRUE(Shown(wave->died_Panel)) << "the first routine was not restarted";
    EXPECT_EQ(AnalyticsEvents().size(), 1u);
    // Enough kills to reach the target, had the wave still been running.
    Kill(10);
    EXPECT_FALSE(wave->isGameOver) << "a lost wave is not won afterwards";
    EXPECT_EQ(AnalyticsEvents().size(), 1u);

    // A win in the last second: the countdown reaches zero inside the victory routine.
    world().Clear();
    MakeWave();
    Frames(1);
    // One second is left. The victory panels take about 3 seconds, so the moment at 51 seconds
    // when an undecided wave is lost falls among them.
    Seconds(49);
    Kill(10);
    Seconds(3.5f);
    EXPECT_FALSE(wave->IsLost());
    EXPECT_TRUE(Shown(wave->complete_Panel));
    EXPECT_FALSE(Shown(wave->fail_Panel));
    EXPECT_EQ(AnalyticsEvents().back(), "zombie_mode_completed_with_zombie_count10");
    // The log runs on across both worlds: one failure from the first wave and one win from this
    // one.
    EXPECT_EQ(AnalyticsEvents().size(), 2u);
}

TEST_F(Wave, PauseFreezesSpawningTheCountdownAndThePanels) {
    MakeWave();
    Frames(1);
    Seconds(3);
    const int spawned = Zombies();
    const std::string shown = Timer();
    wave->OnClickPause();
    EXPECT_TRUE(Shown(wave->pause_Panel));
    EXPECT_FALSE(Shown(wave->gameplay_Hud));
    Seconds(20);
    EXPECT_EQ(Zombies(), spawned);
    EXPECT_EQ(Timer(), shown);
    wave->OnClickResume();
    EXPECT_FALSE(Shown(wave->pause_Panel));
    EXPECT_TRUE(Shown(wave->gameplay_Hud));
    // The paused 20 seconds do not count: 3 played before and 2.1 after make 5.1, just past the
    // spawn due at 5.
    Seconds(2.1f);
    EXPECT_EQ(Zombies(), spawned + 1);

    // The player's pause keys: only a running wave pauses, only the pause panel resumes.
    EXPECT_FALSE(wave->ResumeFromPlayer());
    EXPECT_TRUE(wave->PauseFromPlayer());
    EXPECT_FALSE(wave->PauseFromPlayer()) << "already paused";
    EXPECT_TRUE(wave->ResumeFromPlayer());
    wave->OnlevelFail();
    // Half a second after the failure the died panel is up and the fail panel has not yet replaced
    // it.
    Seconds(0.5f);
    EXPECT_FALSE(wave->PauseFromPlayer()) << "no pause over the died panel";
}

struct CounterCase {
    const char* name;
    int stored;  // -1: absent
    int target;
    bool warned;
};

TEST_F(WaveFixture, AStoredCounterBelowOneAbsentOrAbsurdIsMadeSound) {
    // Below 1 or absent, the target falls back to 10; 1 and 1000 are kept as they are; 5000 is cut
    // to 1000 and logged.
    const CounterCase cases[] = {{"absent", -1, 10, false}, {"zero", 0, 10, false}, {"negative", -4, 10, false},
                                 {"one", 1, 1, false}, {"thousand", 1000, 1000, false}, {"absurd", 5000, 1000, true}};
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The absent row has to come first, because each later row leaves its value stored for the
        // rest of the test.
        if (c.stored != -1) SetPrefs(CustomPrefs::zombieCounter, c.stored);
        EXPECT_EQ(ZombieManager::WaveTarget(), c.target);
    }
    bool warned = false;
    for (const LogLine& l : Log::Lines()) warned |= l.text.find("too many") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(WaveFixture, ASceneWithoutTemplatesOrSpawnPointsIsRefusedNamingTheField) {
    struct Case {
        const char* fields;
        const char* named;
    };
    // Each scene sets one of the two required lists and omits the other, and the error has to name
    // the omitted one.
    for (const Case& c : {Case{R"("spwanPoints": ["P"])", "ZombieManager.zombies"},
                          Case{R"("zombies": ["TestZombie"])", "ZombieManager.spwanPoints"}}) {
        SCOPED_TRACE(c.named);
        WriteAsset("scenes/BadWave.json", std::string(R"({"objects": [{"name": "P"},
            {"name": "Wave", "components": [{"type": "ZombieManager", "fields": {)") + c.fields + "}}]}]}");
        try {
            SceneLoader::LoadSceneFile("BadWave");
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        // This also gives the second case an empty world to start from.
        EXPECT_TRUE(world().Roots().empty()) << "nothing of a refused scene stays";
    }
}

}  // namespace

namespace {

TEST_F(WaveFixture, TheContentCheckNamesWhatAWaveLacks) {
    // Three points where the fixture would make eight, and its template has no hit box or
    // animator, so several problems exist at once.
    MakeWave(3);
    std::vector<std::string> found;
    // The check hands over each problem as it finds it and goes on, so one run collects them all.
    zombie_content::CheckWave([&](const std::string& problem) { found.push_back(problem); });
    auto reported = [&](const std::string& words) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(reported("ZombieManager.spwanPoints: 3 spawn points")) << "the yard needs more";
    EXPECT_TRUE(reported("no Health_Manager with isZombie"));
    EXPECT_TRUE(reported("zombie template \"TestZombie\": no hit box on layer 17"));
    EXPECT_TRUE(reported("zombie template \"TestZombie\": no animator"));
    EXPECT_FALSE(reported("pause_Panel")) << "the panels are there";
}

}  // namespace
