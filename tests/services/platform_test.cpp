/*
 * Checks the services that meet the desktop: opening web addresses, quitting, the installer name,
 * display density and the analytics file. The fixture swaps the process launcher for one that
 * records argument lists, so no browser starts and the tests compare what would have been run. The
 * analytics tests read their files back from the data folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/services/Analytics.h"
#include "engine/services/Platform.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {
namespace {

class PlatformTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Platform::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        // The launcher is global and the recorder holds a pointer to this fixture, so it has to be
        // taken out before the fixture is destroyed.
        Platform::SetLauncher({});
        ServicesFixture::TearDown();
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(PlatformTest, OpensWebAddressesWithXdgOpenAsOneArgument) {
    // The address must reach the launcher as one element with $(reboot) still plain text, as no
    // shell is meant to expand it.
    EXPECT_TRUE(Platform::OpenURL("https://example.com/privacy?x=1&y=$(reboot)"));
    EXPECT_TRUE(Platform::OpenURL("HTTP://example.com"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/privacy?x=1&y=$(reboot)"}));
}

TEST_F(PlatformTest, RefusesEverythingElseSayingWhy) {
    struct Case {
        const char* url;
        const char* why;
    } cases[] = {{"", "no scheme"},
                 {"example.com", "no scheme"},
                 {"-h", "no scheme"},
                 {"mailto:someone@example.com", "no scheme"},
                 {"javascript:alert(1)", "no scheme"},
                 {"file:///etc/passwd", "only http and https"},
                 {"ftp://example.com", "only http and https"},
                 {"https://", "no host"},
                 {"https://exa mple.com", "blanks or control characters"},
                 {"https://example.com/\nrm", "blanks or control characters"},
                 {"https://user@evil.test/", "user info"}};
    for (const Case& c : cases) {
        // Clearing the log for each case stops a reason logged for an earlier address from
        // satisfying this one.
        Log::Clear();
        EXPECT_FALSE(Platform::OpenURL(c.url)) << c.url;
        EXPECT_TRUE(Log::Contains(c.why)) << c.url << " should be refused for: " << c.why;
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(PlatformTest, QuitEndsTheFrameLoop) {
    Application::Quit();
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(PlatformTest, InstallerComesFromTheConfiguration) {
    EXPECT_EQ(Application::InstallerName(), "");
    Config::Set("installer.name", "com.android.vending");
    EXPECT_EQ(Application::InstallerName(), "com.android.vending");
}

TEST_F(PlatformTest, ADensityOfZeroReadsAs160) {
    // NaN is listed because it compares false with everything, so a test such as dpi <= 0 alone
    // would let it through.
    for (float reported : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Display::SetDpiOverride(reported);
        EXPECT_FLOAT_EQ(Display::Dpi(), 160.0f);
        EXPECT_FLOAT_EQ(Display::DensityScale(), 1.0f);
    }
    Display::SetDpiOverride(320.0f);
    EXPECT_FLOAT_EQ(Display::DensityScale(), 2.0f);
    Display::SetDpiOverride(std::nullopt);
    EXPECT_GT(Display::Dpi(), 0.0f) << "no display in tests: the default";
}

TEST_F(PlatformTest, AFullAnalyticsFileIsRotatedKeepingOneOldFile) {
    // A file of exactly the limit already counts as full: the next event moves it to .1, over the
    // older copy, and starts a new file.
    const std::string full(Analytics::kMaxFileBytes, 'x');
    WriteData("analytics.jsonl", full);
    WriteData("analytics.jsonl.1", "the oldest");
    Analytics::LogEvent("after_rotation");
    EXPECT_EQ(ReadData("analytics.jsonl.1"), full);
    const std::string fresh = ReadData("analytics.jsonl");
    EXPECT_NE(fresh.find("after_rotation"), std::string::npos);
    EXPECT_LT(fresh.size(), 200u);
    // Under the limit nothing moves.
    Analytics::LogEvent("second");
    EXPECT_EQ(ReadData("analytics.jsonl.1"), full);
    EXPECT_NE(ReadData("analytics.jsonl").find("second"), std::string::npos);
}

TEST_F(PlatformTest, AnalyticsAppendsOneJsonLinePerEvent) {
    Analytics::LogEvent("sniper_mode_lvlno_completed3");
    // JSON escapes the quotes and the newline, so the event stays on one line and getline finds
    // two lines, not three.
    Analytics::LogEvent("name with \"quotes\"\nand a newline");
    std::istringstream lines(ReadData("analytics.jsonl"));
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(lines, line)) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "sniper_mode_lvlno_completed3");
    EXPECT_EQ(events[1]["event"], "name with \"quotes\"\nand a newline");
    const std::string time = events[0]["time"];
    // The sample time only supplies the expected length, 24 characters with milliseconds.
    EXPECT_EQ(time.size(), std::string("2024-01-02T03:04:05.678Z").size()) << time;
    EXPECT_EQ(time.back(), 'Z');
}

}  // namespace
}  // namespace vantage::testing
