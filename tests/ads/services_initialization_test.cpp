/*
 * Adds ServicesInitialization to the world, steps past its 1.3 s wait and checks how the
 * dependency check is logged: no error normally, and a line at error level when the configuration
 * is missing.
 */
#include <gtest/gtest.h>

#include "game/ads/ServicesInitialization.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

class ServicesInitializationTest : public AdsFixture {
protected:
    void StartAndWait() {
        runtime->GetWorld().CreateObject("Services")->AddComponent<ServicesInitialization>();
        // The two steps bracket the wait: 1.25 s falls just short of 1.3 s, and 1.25 + 0.0625 =
        // 1.3125 s is just past it.
        Seconds(1.25f);
        EXPECT_FALSE(Log::Contains("checking their dependencies")) << "not before 1.3 s";
        Seconds(0.0625f);
        EXPECT_TRUE(Log::Contains("checking their dependencies"));
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Task::WaitForWorkers(std::chrono::milliseconds(1)) && std::chrono::steady_clock::now() < give_up) {}
        Frames(2);
    }
};

TEST_F(ServicesInitializationTest, AvailableDependenciesLogNoError) {
    StartAndWait();
    EXPECT_FALSE(Log::Contains("Could not resolve all remote services dependencies"));
}

TEST_F(ServicesInitializationTest, AMissingConfigurationIsLoggedAsAnError) {
    Assets::SetRoot(data / "no-assets");
    StartAndWait();
    bool found = false;
    // Goes through the lines one by one because the level has to be checked along with the text.
    for (const auto& l : Log::Lines())
        if (l.text == "Could not resolve all remote services dependencies: UnavailableConfiguration") {
            found = true;
            EXPECT_EQ(l.level, LogLevel::Error);
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace vantage::testing
