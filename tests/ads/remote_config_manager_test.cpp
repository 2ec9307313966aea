/*
 * Runs RemoteConfigManager against a local HTTP server and checks what ends up in the store and in
 * AdsManager. The manager seeds ad_priority and eu_britain 0.1 s after its start and initialises
 * the orchestrator; when the fetch has ended it stores the outcome and initialises the
 * orchestrator again. Game time is stepped by frames while the fetch takes real time, so the tests
 * step to 0.1 s first and then wait in UntilFetched.
 */
#include <gtest/gtest.h>

#include "game/ads/RemoteConfigManager.h"
#include "tests/ads/AdsFixture.h"
#include "tests/services/LocalHttpServer.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

using Json = nlohmann::json;

class RemoteConfigManagerTest : public AdsFixture {
protected:
    // The server's address goes into the configuration before a manager exists, so that the first
    // fetch already finds it. The rig comes last because it is built in the runtime that the base
    // fixture provides.
    void SetUp() override {
        AdsFixture::SetUp();
        server = std::make_unique<LocalHttpServer>();
        Config::Set("remoteConfig.url", server->Url());
        rig = BuildRig();
    }
    void TearDown() override {
        server.reset();
        AdsFixture::TearDown();
    }
    RemoteConfigManager* StartManager() {
        GameObject* o = runtime->GetWorld().CreateObject("RemoteConfig");
        return o->AddComponent<RemoteConfigManager>();
    }
    /// Runs frames until the fetch has ended and the manager's continuation has stored its values.
    void UntilFetched() {
        // The limit counts real time, not frames, since the answer comes over a real connection.
        // Frames still run in the loop so that the game can take delivery of it, and the sleep
        // keeps the loop from racing through game time.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto ended = [] {
            const FetchStatus s = RemoteConfigClient::DefaultInstance().LastFetchStatus();
            return s == FetchStatus::Success || s == FetchStatus::Failure;
        };
        while (!ended() && std::chrono::steady_clock::now() < give_up) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ended()) << "the fetch never ended";
        Frames(2);
    }

    /// The next start of the game, with the server answering `body`: the scene cleared, the
    /// client forgotten, the manager started again and its fetch ended.
    void RestartServing(const std::string& body) {
        // Clearing the world destroys the old rig, so rig is filled again below, and pointers a
        // test took from the old objects must not be used after this. The store is not cleared
        // here, so the next start finds the values the last one left.
        runtime->GetWorld().Clear();
        ASSERT_TRUE(Task::WaitForWorkers(std::chrono::seconds(10)));  // the cache is written on a worker
        RemoteConfigClient::DefaultInstance().Reset();
        server->Serve(200, body);
        rig = BuildRig();
        StartManager();
        Seconds(0.1f);
        UntilFetched();
    }

    std::unique_ptr<LocalHttpServer> server;
    AdsRig rig;
};

TEST_F(RemoteConfigManagerTest, SeedsThenStoresTheFetchedValuesAndInitialisesTheOrchestratorTwice) {
    server->Serve(200, R"({"ad_priority": "2", "eu_britain": true})");
    store->SetString("ad_priority", "old");
    store->SetInt("eu_britain", 1);
    RemoteConfigManager* manager = StartManager();
    EXPECT_EQ(RemoteConfigManager::Instance(), manager);
    EXPECT_TRUE(manager->gameObject().SurvivesSceneLoad());

    // Stops one frame short of 0.1 s, so the single frame after the check is the one on which the
    // seeding happens.
    Seconds(0.1f - kFrame);
    EXPECT_EQ(store->GetString("ad_priority"), "old") << "not before 0.1 s";
    Frames(1);
    // The fallbacks "1" and 9 differ from the seeded values, so reading "" and 0 proves that both
    // keys were written and are not merely missing.
    EXPECT_EQ(store->GetString("ad_priority", "1"), "") << "seeded at every start";
    EXPECT_EQ(store->GetInt("eu_britain", 9), 0);
    EXPECT_FALSE(store->HasPendingWrites()) << "written to disk";
    EXPECT_EQ(rig.manager->adPriority, "") << "the first Initialize";
    EXPECT_FALSE(manager->Eu_Britain());

    UntilFetched();
    EXPECT_EQ(store->GetString("ad_priority"), "2");
    EXPECT_EQ(store->GetInt("eu_britain"), 1);
    EXPECT_EQ(manager->Ad_Priority(), "2");
    EXPECT_TRUE(manager->Eu_Britain());
    EXPECT_EQ(rig.manager->adPriority, "2") << "the second Initialize";
    EXPECT_EQ(server->Hits(), 1);
}

// No frame has run since the manager was added, so nothing is seeded yet and the fallback "1" is
// read. Once seeded, the key exists and holds "" instead.
TEST_F(RemoteConfigManagerTest, ThePriorityReadsOneOnlyWhenNeverWritten) {
    RemoteConfigManager* manager = StartManager();
    EXPECT_EQ(manager->Ad_Priority(), "1");
    EXPECT_FALSE(manager->Eu_Britain());
}

// One server answer and what must be stored for it: priority is the expected ad_priority and
// region the expected eu_britain, 1 for true and 0 otherwise.
struct AnswerCase {
    const char* name;
    int status;
    std::string body;
    std::string priority;
    int region;
    const char* warning;  // "" for none
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class RemoteAnswers : public RemoteConfigManagerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RemoteAnswers, StoreWhatTheClientServes) {
    const AnswerCase& c = GetParam();
    server->Serve(c.status, c.body);
    StartManager();
    Seconds(0.1f);
    UntilFetched();
    EXPECT_EQ(store->GetString("ad_priority", "absent"), c.priority);
    EXPECT_EQ(store->GetInt("eu_britain", 9), c.region);
    // An empty warning skips the check; it does not assert that nothing was logged.
    if (*c.warning) {
        EXPECT_TRUE(Log::Contains(c.warning)) << c.warning;
    }
    EXPECT_EQ(rig.manager->adPriority, c.priority);
}

// The two sides of the length limit: 256 characters are stored whole, while 257 end up as "" with
// a warning.
const std::string kLongPriority(257, 'p');
const std::string kLongestPriority(256, 'p');

// The keys are judged separately: a priority of 257 characters ends as "" while eu_britain from
// the same body is still stored as 1. A number or boolean priority is turned into text, 2 into
// "2", but eu_britain takes only a JSON boolean, so the number 1 gives 0. A body that is not an
// object, or a 503, leaves "" and 0 whatever it contains.
INSTANTIATE_TEST_SUITE_P(
    Fetch, RemoteAnswers,
    ::testing::Values(
        AnswerCase{"Both", 200, R"({"ad_priority": "2", "eu_britain": true})", "2", 1, ""},
        AnswerCase{"OutsideTheRegion", 200, R"({"ad_priority": "1,2", "eu_britain": false})", "1,2", 0, ""},
        AnswerCase{"RegionAsText", 200, R"({"ad_priority": "2", "eu_britain": "yes"})", "2", 0,
                   "\"eu_britain\" is not true or false"},
        AnswerCase{"RegionAsNumber", 200, R"({"ad_priority": "2", "eu_britain": 1})", "2", 0,
                   "\"eu_britain\" is not true or false"},
        AnswerCase{"PriorityTooLong", 200, Json{{"ad_priority", kLongPriority}, {"eu_britain", true}}.dump(), "", 1,
                   "\"ad_priority\" is 257 characters long"},
        AnswerCase{"PriorityAtTheLimit", 200, Json{{"ad_priority", kLongestPriority}}.dump(), kLongestPriority, 0, ""},
        AnswerCase{"PriorityAsNumber", 200, R"({"ad_priority": 2})", "2", 0,
                   "\"ad_priority\" is a number, not text; it is stored as \"2\""},
        AnswerCase{"PriorityAsBoolean", 200, R"({"ad_priority": true})", "true", 0,
                   "\"ad_priority\" is a boolean, not text"},
        AnswerCase{"NeitherKey", 200, R"({"other": 1})", "", 0, ""},
        AnswerCase{"NotAnObject", 200, R"("2")", "", 0, "not a JSON object"},
        AnswerCase{"ServerError", 503, R"({"ad_priority": "2"})", "", 0, "answered 503"}),
    vantage::test::CaseName());

TEST_F(RemoteConfigManagerTest, WithoutANetworkTheDefaultsAreStoredAndTheOrchestratorStillInitialised) {
    // The address stays in the configuration, so the fetch is attempted and fails instead of being
    // left out for want of an address.
    server->Stop();
    store->SetInt("Adsettings", 1);
    StartManager();
    Seconds(0.1f);
    EXPECT_TRUE(rig.manager->mainNetworkInitialized) << "consent given at an earlier launch";
    UntilFetched();
    EXPECT_EQ(store->GetString("ad_priority", "absent"), "");
    EXPECT_EQ(store->GetInt("eu_britain", 9), 0);
    EXPECT_EQ(RemoteConfigClient::DefaultInstance().LastFetchStatus(), FetchStatus::Failure);
}

TEST_F(RemoteConfigManagerTest, AStoreCopyWithinSixHoursGetsTheCachedValues) {
    // This is the package name of the Google Play store. With it as installer, the second start is
    // answered from the cache: the server still counts one hit, and its new body is not asked for.
    Config::Set("installer.name", "com.android.vending");
    server->Serve(200, R"({"ad_priority": "first"})");
    StartManager();
    Seconds(0.1f);
    UntilFetched();
    ASSERT_EQ(store->GetString("ad_priority"), "first");

    RestartServing(R"({"ad_priority": "second"})");
    EXPECT_EQ(store->GetString("ad_priority"), "first");
    EXPECT_EQ(server->Hits(), 1);
}

TEST_F(RemoteConfigManagerTest, ACopyFromElsewhereFetchesAtEveryStart) {
    // With this installer name the cache does not stand in for the server: the second body arrives
    // and the hit count goes from 1 to 2.
    Config::Set("installer.name", "org.example.other");
    server->Serve(200, R"({"ad_priority": "first"})");
    StartManager();
    Seconds(0.1f);
    UntilFetched();

    RestartServing(R"({"ad_priority": "second"})");
    EXPECT_EQ(store->GetString("ad_priority"), "second");
    EXPECT_EQ(server->Hits(), 2);
}

TEST_F(RemoteConfigManagerTest, AStoredRemoteValuesKeySkipsTheSeeding) {
    // The answer is held back for 200 ms so that the check right after the 0.1 s step sees the
    // stored value and not one brought by the fetch.
    server->Delay(std::chrono::milliseconds(200));
    store->SetString("remote_values", "x");
    store->SetString("ad_priority", "kept");
    StartManager();
    Seconds(0.1f);
    EXPECT_EQ(store->GetString("ad_priority"), "kept");
}

}  // namespace
}  // namespace vantage::testing
