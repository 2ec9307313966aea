/*
 * Runs a RemoteConfigClient against a local HTTP server and checks which values become readable,
 * which source they report and what reaches the cache file. A typical test serves a body, fetches
 * with an interval in seconds, waits for the task, activates and then reads values. The address
 * travels through the Config entry remoteConfig.url, and the cache file is shared by the clients
 * of one test, so a second client can play a later start. The cache is written on a worker, so
 * workers must be idle before a test reads or replaces that file.
 */
#include <gtest/gtest.h>

#include "engine/services/RemoteConfig.h"
#include "tests/services/LocalHttpServer.h"
#include "tests/services/ServicesFixture.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

using Json = nlohmann::json;

class RemoteConfigTest : public ServicesFixture {
protected:
    // The server has to exist before its address can go into Config. The defaults, empty text and
    // false, differ from what the tests serve, so a value that leaks through from the wrong source
    // shows.
    void SetUp() override {
        ServicesFixture::SetUp();
        server = std::make_unique<LocalHttpServer>();
        Config::Set("remoteConfig.url", server->Url());
        client.SetDefaultsAsync({{"ad_priority", ""}, {"eu_britain", false}});
    }
    // The server stops before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        server.reset();
        ServicesFixture::TearDown();
    }
    /// Fetches and activates; true when the fetch succeeded.
    bool FetchAndActivate(double interval) {
        // Activation does not depend on the outcome of the fetch. A test that expects false
        // therefore also proves that activating after a failure brings in nothing wrong.
        Task t = client.FetchAsync(interval);
        EXPECT_TRUE(Finish(t));
        client.ActivateAsync();
        EXPECT_TRUE(Task::WaitForWorkers(std::chrono::seconds(10)));  // the cache is written on a worker
        return t.Result().succeeded;
    }

    std::unique_ptr<LocalHttpServer> server;
    RemoteConfigClient client;
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
    server->Serve(200, R"({"ad_priority": "2", "eu_britain": true})");
    EXPECT_EQ(client.GetValue("ad_priority").source, ValueSource::Default);

    Task t = client.FetchAsync(0);
    ASSERT_TRUE(Finish(t));
    EXPECT_TRUE(t.Result().succeeded);
    EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "") << "not active before ActivateAsync";

    client.ActivateAsync();
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "2");
    EXPECT_EQ(client.GetValue("ad_priority").source, ValueSource::Remote);
    EXPECT_TRUE(client.GetValue("eu_britain").AsBool());
    // This key has neither a default nor a fetched value, which is what the third source reports.
    EXPECT_EQ(client.GetValue("unknown").source, ValueSource::Static);

    // Without this wait the read below could come before the worker has written the file.
    ASSERT_TRUE(Task::WaitForWorkers(std::chrono::seconds(10)));
    const std::string text = ReadData(RemoteConfigClient::kCacheFile);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "the cache is compact";
    const Json cache = Json::parse(text);
    EXPECT_EQ(cache["values"]["ad_priority"], "2");
    EXPECT_EQ(cache["url"], server->Url());
    EXPECT_GT(cache["fetchTime"].get<double>(), 0.0);
}

TEST_F(RemoteConfigTest, ContinuationSeesTheFetchedValues) {
    server->Serve(200, R"({"ad_priority": "3"})");
    std::string seen;
    // The returned task covers the continuation, so waiting for it makes it certain that seen has
    // been set. Activating inside the continuation works only if the fetched values are already
    // stored when it runs.
    Task t = client.FetchAsync(0).ContinueWithOnMainThread([&](const TaskResult&) {
        client.ActivateAsync();
        seen = client.GetValue("ad_priority").AsString();
    });
    ASSERT_TRUE(Finish(t));
    EXPECT_EQ(seen, "3");
}

TEST_F(RemoteConfigTest, WithinTheIntervalTheCacheServesWithoutAsking) {
    server->Serve(200, R"({"ad_priority": "first"})");
    // No cache exists yet, so this fetch reaches the server even with an interval of 21600
    // seconds. It is the single hit counted at the end.
    ASSERT_TRUE(FetchAndActivate(6 * 3600));
    // This body would show up only if the next client asked the server again.
    server->Serve(200, R"({"ad_priority": "second"})");

    RemoteConfigClient nextStart;  // a later start of the game reads the cache file
    // The cache is a moment old, far below 21600 seconds, and carries the same address, so the
    // task succeeds without a request.
    Task t = nextStart.FetchAsync(6 * 3600);
    ASSERT_TRUE(Finish(t));
    EXPECT_TRUE(t.Result().succeeded);
    nextStart.ActivateAsync();
    EXPECT_EQ(nextStart.GetValue("ad_priority").AsString(), "first");
    EXPECT_EQ(server->Hits(), 1);
}

TEST_F(RemoteConfigTest, AnIntervalOfZeroAlwaysFetches) {
    server->Serve(200, R"({"ad_priority": "first"})");
    ASSERT_TRUE(FetchAndActivate(0));
    server->Serve(200, R"({"ad_priority": "second"})");
    // The cache written a moment ago has the right address, yet an interval of 0 leaves no age at
    // which it may serve, so the second body arrives.
    ASSERT_TRUE(FetchAndActivate(0));
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "second");
    EXPECT_EQ(server->Hits(), 2);
}

TEST_F(RemoteConfigTest, ACacheOlderThanTheIntervalOrFromAnotherAddressIsFetchedAgain) {
    server->Serve(200, R"({"ad_priority": "fresh"})");
    // Seven hours are 25200 seconds, more than the 21600 allowed below, while the address in this
    // cache matches. Age alone must cause the fetch.
    const double sevenHoursAgo = double(std::time(nullptr)) - 7 * 3600;
    WriteData(RemoteConfigClient::kCacheFile,
              Json{{"url", server->Url()}, {"fetchTime", sevenHoursAgo}, {"values", {{"ad_priority", "old"}}}}.dump());
    ASSERT_TRUE(FetchAndActivate(6 * 3600));
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "fresh");

    // This client is built before the file is replaced. The second hit depends on the cache being
    // read no earlier than FetchAsync, because the file left by the first fetch is recent and has
    // the right address.
    RemoteConfigClient other;
    // The fetch time is now, so only the foreign address can rule this cache out.
    WriteData(RemoteConfigClient::kCacheFile,
              Json{{"url", "http://elsewhere.test/"}, {"fetchTime", double(std::time(nullptr))},
                   {"values", {{"ad_priority", "theirs"}}}}
                  .dump());
    Task t = other.FetchAsync(6 * 3600);
    ASSERT_TRUE(Finish(t));
    other.ActivateAsync();
    EXPECT_EQ(other.GetValue("ad_priority").AsString(), "fresh");
    EXPECT_EQ(server->Hits(), 2);
}

// One answer that must be rejected. The field why holds a fragment to look for in the error text,
// so the rest of the message may change freely.
struct FailureCase {
    const char* name;
    int status;
    std::string body;
    const char* why;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class RemoteConfigFailure : public RemoteConfigTest, public ::testing::WithParamInterface<FailureCase> {};

// A rejected answer must leave three things behind: a reason in the error text, the defaults as
// the active values, and no cache file that a later start could pick up.
TEST_P(RemoteConfigFailure, KeepsTheDefaults) {
    const FailureCase& c = GetParam();
    server->Serve(c.status, c.body);
    EXPECT_FALSE(FetchAndActivate(0));
    EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_NE(client.LastFetchError().find(c.why), std::string::npos) << client.LastFetchError();
    EXPECT_EQ(client.GetValue("ad_priority").source, ValueSource::Default);
    EXPECT_FALSE(client.GetValue("eu_britain").AsBool());
    EXPECT_TRUE(ReadData(RemoteConfigClient::kCacheFile).empty()) << "nothing is cached";
}

// Each case should fail for one reason only. The 404 body is valid JSON, so the status alone must
// reject it. The oversized body holds 71680 letters, above 65536, but is otherwise well formed.
// The nested body has 16 + 64000 + 1 = 64017 bytes, which passes the size limit and leaves the
// depth limit to stop it.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteConfigFailure,
    ::testing::Values(FailureCase{"BadJson", 200, R"({"ad_priority": "2",)", "not a JSON object"},
                      FailureCase{"ArrayInsteadOfObject", 200, R"(["ad_priority", "2"])", "not a JSON object"},
                      FailureCase{"EmptyBody", 200, "", "not a JSON object"},
                      FailureCase{"NotFound", 404, R"({"ad_priority": "2"})", "answered 404"},
                      FailureCase{"ServerError", 500, "oops", "answered 500"},
                      FailureCase{"Oversized", 200,
                                  R"({"ad_priority": ")" + std::string(70 * 1024, 'x') + R"("})",
                                  "larger than 65536 bytes"},
                      // Small enough, but a cache of it would take gigabytes once indented.
                      FailureCase{"DeeplyNested", 200,
                                  R"({"ad_priority": )" + std::string(32000, '[') + std::string(32000, ']') + "}",
                                  "nested deeper than 16 levels"}),
    vantage::test::CaseName());

TEST_F(RemoteConfigTest, ABodyJustUnderTheLimitIsAccepted) {
    const std::string prefix = R"({"ad_priority": ")", suffix = R"("})";
    // The body comes to exactly 65536 bytes: 17 for the prefix, 2 for the suffix and 65517 letters
    // between them. The limit itself is therefore still accepted.
    server->Serve(200, prefix + std::string(64 * 1024 - prefix.size() - suffix.size(), 'x') + suffix);
    EXPECT_TRUE(FetchAndActivate(0));
    EXPECT_EQ(client.GetValue("ad_priority").AsString().size(), 64 * 1024 - prefix.size() - suffix.size());
}

TEST_F(RemoteConfigTest, AServerThatIsDownFailsTheFetch) {
    // The address stays configured, so the client does try to connect and fails without any HTTP
    // status to report.
    server->Stop();
    EXPECT_FALSE(FetchAndActivate(0));
    EXPECT_NE(client.LastFetchError().find("no answer"), std::string::npos) << client.LastFetchError();
    EXPECT_EQ(client.GetValue("ad_priority").source, ValueSource::Default);
}

TEST_F(RemoteConfigTest, ASlowServerTimesOut) {
    client.SetTimeoutSeconds(0.2);
    server->Serve(200, R"({"ad_priority": "late"})");
    server->Delay(std::chrono::seconds(30));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FetchAndActivate(0));
    // The bound lies well above the 0.2 second timeout, to allow for a slow machine, and well
    // below the 30 second delay, so waiting for the full answer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(client.GetValue("ad_priority").source, ValueSource::Default);
}

TEST_F(RemoteConfigTest, NoAddressFailsWithoutAsking) {
    // This overrides the address from SetUp. The server keeps running so that its hit count can
    // prove no request was sent.
    Config::Set("remoteConfig.url", "");
    EXPECT_FALSE(FetchAndActivate(0));
    EXPECT_NE(client.LastFetchError().find("no remote-configuration address"), std::string::npos);
    EXPECT_EQ(server->Hits(), 0);
}

TEST_F(RemoteConfigTest, AnAddressThatIsNotHttpIsRefused) {
    Config::Set("remoteConfig.url", "file:///etc/passwd");
    EXPECT_FALSE(FetchAndActivate(0));
    EXPECT_NE(client.LastFetchError().find("only http and https"), std::string::npos);
}

TEST_F(RemoteConfigTest, AFailedFetchStillActivatesWhatAnEarlierStartFetched) {
    server->Serve(200, R"({"ad_priority": "kept", "eu_britain": true})");
    // This client leaves a cache file behind, which is all the next one has to work with.
    ASSERT_TRUE(FetchAndActivate(0));
    server->Stop();

    RemoteConfigClient nextStart;
    nextStart.SetDefaultsAsync({{"ad_priority", ""}, {"eu_britain", false}});
    // An interval of 0 rules out serving from the cache, so the fetch must ask and fail.
    // Activation then still takes the values from the file, ahead of the defaults.
    Task t = nextStart.FetchAsync(0);
    ASSERT_TRUE(Finish(t));
    EXPECT_FALSE(t.Result().succeeded);
    nextStart.ActivateAsync();
    EXPECT_EQ(nextStart.GetValue("ad_priority").AsString(), "kept");
    EXPECT_TRUE(nextStart.GetValue("eu_britain").AsBool());
}

TEST_F(RemoteConfigTest, ACacheFileTooLargeIsIgnoredAtStart) {
    // The text alone is 307200 bytes, above the limit of 262144. Address and fetch time are both
    // acceptable, so size is the only reason to skip this cache and ask the server.
    WriteData(RemoteConfigClient::kCacheFile,
              Json{{"url", server->Url()}, {"fetchTime", double(std::time(nullptr))},
                   {"values", {{"ad_priority", std::string(300 * 1024, 'x')}}}}
                  .dump());
    server->Serve(200, R"({"ad_priority": "2"})");
    ASSERT_TRUE(FetchAndActivate(6 * 3600));
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "2");
    EXPECT_TRUE(Log::Contains("larger than 262144 bytes; it is ignored"));
    EXPECT_EQ(server->Hits(), 1);
}

TEST_F(RemoteConfigTest, ADamagedCacheIsIgnored) {
    WriteData(RemoteConfigClient::kCacheFile, "{ half a file");
    server->Serve(200, R"({"ad_priority": "2"})");
    ASSERT_TRUE(FetchAndActivate(6 * 3600));
    EXPECT_EQ(client.GetValue("ad_priority").AsString(), "2");
    EXPECT_TRUE(Log::Contains("cache"));
}

TEST_F(RemoteConfigTest, AFetchUnderWayWhenTheGameQuitsIsHarmless) {
    // The delay keeps the request under way while the runtime is destroyed.
    server->Delay(std::chrono::milliseconds(300));
    client.FetchAsync(0);
    Frames(1);
    runtime.reset();
    EXPECT_TRUE(Task::WaitForWorkers(std::chrono::seconds(10)));
    // A new runtime steps two frames to show that the old fetch delivers nothing to it. The client
    // never hears the outcome, so its status stays Pending.
    runtime = std::make_unique<Runtime>();
    Frames(2);
    EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Pending);
}

struct TypedCase {
    Json value;
    std::string text;
    bool boolean;
};

// Text counts as true only for "true" and "1" among these cases, so the string "2" is false while
// the number 3 is true. Null reads as empty text, and an array reads as its compact JSON and is
// false.
TEST(RemoteConfigValueTest, ReadsEveryKindAsTextAndAsBoolean) {
    const TypedCase cases[] = {
        {"2", "2", false},      {"true", "true", true}, {"1", "1", true},       {"", "", false},
        {true, "true", true},   {false, "false", false}, {3, "3", true},        {0, "0", false},
        {1.5, "1.5", true},     {nullptr, "", false},   {Json::array({1}), "[1]", false},
    };
    for (const auto& c : cases) {
        RemoteConfigValue v(c.value, ValueSource::Remote);
        EXPECT_EQ(v.AsString(), c.text) << c.value.dump();
        EXPECT_EQ(v.AsBool(), c.boolean) << c.value.dump();
    }
    // IsBool looks at the kind of the value, not at its text, so the string "true" does not
    // qualify although AsBool accepts it.
    EXPECT_TRUE(RemoteConfigValue(true, ValueSource::Remote).IsBool());
    EXPECT_FALSE(RemoteConfigValue("true", ValueSource::Remote).IsBool());
}

}  // namespace
}  // namespace vantage::testing
