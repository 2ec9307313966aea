/*
 * Checks how configuration values are looked up by dotted key and which source supplies them. The
 * base is config/game.json under the asset root; config.json in the data folder and values set in
 * memory each override it key by key. The fixture writes its own game.json so that the expected
 * values do not depend on the shipped one, while the last test reads the shipped assets on
 * purpose.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/Config.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {
namespace {

class ConfigTest : public ServicesFixture {
protected:
    // The base SetUp has to run first: it creates the data folder used here and points the asset
    // root at the shipped assets, which would otherwise replace the root chosen below.
    void SetUp() override {
        ServicesFixture::SetUp();
        assets = data / "assets";
        std::filesystem::create_directories(assets / "config");
        std::ofstream(assets / "config" / "game.json") << R"({
            "remoteConfig": {"url": "http://example.test/rc", "timeoutSeconds": 3},
            "ads": {"latencySeconds": 0.5, "offline": false,
                    "mainNetwork": {"bannerId": "release-banner", "testBannerId": "test-banner"}}
        })";
        Assets::SetRoot(assets);
        Config::Reload();
    }
    std::filesystem::path assets;
};

TEST_F(ConfigTest, ReadsNestedValuesByDottedKey) {
    EXPECT_EQ(Config::GetString("remoteConfig.url"), "http://example.test/rc");
    EXPECT_EQ(Config::GetInt("remoteConfig.timeoutSeconds"), 3);
    EXPECT_FLOAT_EQ(Config::GetFloat("remoteConfig.timeoutSeconds"), 3.0f);  // a whole number reads as a float
    EXPECT_EQ(Config::GetString("ads.mainNetwork.bannerId"), "release-banner");
    // The default passed in is true, so false can only have come from the file.
    EXPECT_FALSE(Config::GetBool("ads.offline", true));
}

TEST_F(ConfigTest, MissingKeyOrWrongTypeGivesTheDefault) {
    EXPECT_EQ(Config::GetString("ads.mainNetwork.nothing", "fallback"), "fallback");
    EXPECT_EQ(Config::GetString("nothing.at.all", "x"), "x");
    // The key exists but holds text, so the caller's 7 comes back and a warning names the key.
    EXPECT_EQ(Config::GetInt("ads.mainNetwork.bannerId", 7), 7);
    EXPECT_TRUE(Log::Contains("\"ads.mainNetwork.bannerId\" is not a whole number"));
    EXPECT_TRUE(Config::GetBool("ads.latencySeconds", true));
    EXPECT_EQ(Config::GetString("ads", "group"), "group");  // a group is not text
}

TEST_F(ConfigTest, DataFolderFileOverridesSingleValuesAndKeepsTheRest) {
    WriteData("config.json", R"({"ads": {"offline": true, "mainNetwork": {"bannerId": "mine"}}})");
    Config::Reload();
    EXPECT_TRUE(Config::GetBool("ads.offline"));
    EXPECT_EQ(Config::GetString("ads.mainNetwork.bannerId"), "mine");
    // Overriding bannerId leaves its sibling in the same group alone: the files are merged value
    // by value, not group by group.
    EXPECT_EQ(Config::GetString("ads.mainNetwork.testBannerId"), "test-banner");
    EXPECT_FLOAT_EQ(Config::GetFloat("ads.latencySeconds"), 0.5f);
}

TEST_F(ConfigTest, DamagedOverrideFileIsIgnoredWithAWarning) {
    WriteData("config.json", "{ not json");
    Config::Reload();
    EXPECT_EQ(Config::GetString("ads.mainNetwork.bannerId"), "release-banner");
    EXPECT_TRUE(Log::Contains("is not a JSON object; it is ignored"));
}

TEST_F(ConfigTest, MissingDefaultsFileLeavesEveryDefault) {
    // There is no Reload here: changing the root is enough for the next read to look in the new
    // place.
    Assets::SetRoot(data / "no-assets-here");
    EXPECT_EQ(Config::GetString("remoteConfig.url", "none"), "none");
    EXPECT_TRUE(Log::Contains("is missing"));
}

TEST_F(ConfigTest, InMemoryValuesWinUntilCleared) {
    Config::Set("ads.offline", true);
    Config::Set("remoteConfig.url", "http://127.0.0.1:1/x");
    EXPECT_TRUE(Config::GetBool("ads.offline"));
    EXPECT_EQ(Config::GetString("remoteConfig.url"), "http://127.0.0.1:1/x");
    EXPECT_FLOAT_EQ(Config::GetFloat("ads.latencySeconds"), 0.5f);  // siblings still from the file
    Config::ClearOverrides();
    EXPECT_FALSE(Config::GetBool("ads.offline"));
}

TEST_F(ConfigTest, AnotherDataFolderIsReadWithoutAReload) {
    const auto other = data / "other";
    std::filesystem::create_directories(other);
    std::ofstream(other / "config.json") << R"({"remoteConfig": {"url": "http://other.test/"}})";
    DataFolder::Set(other);
    EXPECT_EQ(Config::GetString("remoteConfig.url"), "http://other.test/");
    // The first data folder has no config.json, so the address from game.json shows again.
    DataFolder::Set(data);
    EXPECT_EQ(Config::GetString("remoteConfig.url"), "http://example.test/rc");
}

// This test has no fixture, so it sets the root and reloads by itself; a root left by an earlier
// ConfigTest would lie in a folder already deleted.
TEST(GameConfiguration, HoldsTheIdentifiersTheAdsAndServicesRead) {
    Assets::SetRoot(VANTAGE_SOURCE_DIR "/assets");
    Config::Reload();
    for (const char* key :
         {"ads.mainNetwork.interstitialId", "ads.mainNetwork.bannerId", "ads.mainNetwork.testInterstitialId",
          "ads.mainNetwork.testBannerId", "ads.secondNetwork.appId", "ads.secondNetwork.bannerSlotId",
          "ads.secondNetwork.interstitialSlotId", "ads.secondNetwork.rewardedSlotId", "installer.storeId"})
        EXPECT_FALSE(Config::GetString(key).empty()) << key;
    EXPECT_EQ(Config::GetString("installer.storeId"), "com.android.vending");
    ASSERT_TRUE(Config::Get("remoteConfig.url").has_value());
    EXPECT_LE(Config::GetFloat("remoteConfig.timeoutSeconds"), 5.0f);
}

}  // namespace
}  // namespace vantage::testing
