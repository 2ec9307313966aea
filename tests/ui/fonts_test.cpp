/*
 * Loads the interface fonts into an ImGui atlas and checks which size is picked, and what happens
 * when the files are absent or are not fonts. The log serves as evidence: a failed load must
 * report one error and still leave a usable font.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/UiFonts.h"

namespace vantage {
namespace {

class Fonts : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines left by earlier tests would be counted here
    // unless cleared.
    Fonts() {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    ~Fonts() override { Log::SetEchoToStderr(true); }
    int ErrorLines() const {
        int n = 0;
        for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
        return n;
    }
    ImFontAtlas atlas;
    UiFonts fonts;
};

TEST_F(Fonts, DejaVuIsBakedAtSeveralSizes) {
    if (!std::filesystem::exists(UiFonts::kRegularPath)) GTEST_SKIP() << "DejaVu fonts are not installed";
    ASSERT_TRUE(fonts.Load(atlas));
    EXPECT_FALSE(fonts.UsingFallback());
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_FLOAT_EQ(fonts.Pick(false, 30)->FontSize, 36);  // the nearest larger size
    EXPECT_FLOAT_EQ(fonts.Pick(true, 500)->FontSize, 64);  // the largest, drawn scaled
    EXPECT_NE(fonts.Pick(true, 30), fonts.Pick(false, 30));
    EXPECT_LE(atlas.TexWidth * atlas.TexHeight, 2048 * 2048);
}

TEST_F(Fonts, AMissingFontFallsBackWithOneClearError) {
    EXPECT_FALSE(fonts.Load(atlas, "/nonexistent/DejaVuSans.ttf", "/nonexistent/DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(fonts.UsingFallback());
    // Both the regular and the bold file are missing, yet the load reports it once.
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(Log::Contains("/nonexistent/DejaVuSans.ttf"));
    EXPECT_TRUE(Log::Contains("built-in font"));
    ASSERT_NE(fonts.Pick(false, 20), nullptr);
    EXPECT_EQ(fonts.Pick(true, 20), fonts.Pick(false, 20));
    EXPECT_TRUE(atlas.IsBuilt());
}

TEST_F(Fonts, AFileThatIsNotAFontIsRefusedBeforeImGuiReadsIt) {
    const auto path = std::filesystem::temp_directory_path() / "vantage_not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load reads it.
    std::ofstream(path) << "this is not a font file at all";
    EXPECT_FALSE(fonts.Load(atlas, path.string(), path.string()));
    EXPECT_TRUE(Log::Contains("not a TrueType font"));
    EXPECT_EQ(ErrorLines(), 1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace vantage
