/*
 * Arranges the data folder and the asset root, runs the dependency check and compares the status
 * it ends with. Check waits for a continuation on the main thread and returns the status decoded
 * there. The call also repairs what it can, removing a damaged cache and creating a missing
 * folder, so some tests look at the disk afterwards.
 */
#include <gtest/gtest.h>

#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteServices.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {
namespace {

class DependencyCheckTest : public ServicesFixture {
protected:
    DependencyStatus Check() {
        // This starting value is also a possible answer, so ran is needed to prove that the
        // continuation set it.
        DependencyStatus status = DependencyStatus::UnavailableConfiguration;
        bool ran = false;
        Task t = RemoteServices::CheckAndFixDependenciesAsync().ContinueWithOnMainThread([&](const TaskResult& r) {
            status = RemoteServices::StatusOf(r);
            ran = true;
        });
        EXPECT_TRUE(Finish(t));
        EXPECT_TRUE(ran);
        return status;
    }
};

TEST_F(DependencyCheckTest, AvailableWithTheGamesConfigurationAndAFreshDataFolder) {
    EXPECT_EQ(Check(), DependencyStatus::Available);
}

TEST_F(DependencyCheckTest, ADamagedCacheIsRemoved) {
    WriteData(RemoteConfigClient::kCacheFile, "{ broken");
    EXPECT_EQ(Check(), DependencyStatus::Available);
    EXPECT_FALSE(std::filesystem::exists(data / RemoteConfigClient::kCacheFile));
}

TEST_F(DependencyCheckTest, AGoodCacheIsKept) {
    WriteData(RemoteConfigClient::kCacheFile, R"({"url": "", "fetchTime": 1, "values": {}})");
    EXPECT_EQ(Check(), DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::exists(data / RemoteConfigClient::kCacheFile));
}

TEST_F(DependencyCheckTest, AMissingDataFolderIsCreated) {
    DataFolder::Set(data / "not" / "yet");
    // Removing the folder after Set makes sure it is missing when the check begins. Two levels
    // have to be created, not one.
    std::filesystem::remove_all(data / "not");
    EXPECT_EQ(Check(), DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::is_directory(data / "not" / "yet"));
}

TEST_F(DependencyCheckTest, NoConfigurationFileIsUnavailable) {
    Assets::SetRoot(data / "empty-assets");
    EXPECT_EQ(Check(), DependencyStatus::UnavailableConfiguration);
}

TEST_F(DependencyCheckTest, ADataFolderThatIsAFileIsUnavailable) {
    // A plain file occupies the path, so no directory can be created there.
    WriteData("blocked", "a file where the folder should be");
    DataFolder::Set(data / "blocked");
    EXPECT_EQ(Check(), DependencyStatus::UnavailableDataFolder);
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableDataFolder), "UnavailableDataFolder");
}

}  // namespace
}  // namespace vantage::testing
