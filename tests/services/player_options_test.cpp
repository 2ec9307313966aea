/*
 * Exercises the store that holds the player's options and keeps them in a JSON file. Attach reads
 * the file and returns warnings, Edit and Replace change the current options, and Save writes them
 * out. Values are checked on both ways in, from the file and from an edit, but a bad one is
 * treated differently in each. The store is shared by the whole process, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/services/PlayerOptions.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {
namespace {

namespace fs = std::filesystem;

class PlayerOptionsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        OptionsStore::Reset();
        file = data / "options.json";
    }
    void TearDown() override {
        OptionsStore::Reset();
        ServicesFixture::TearDown();
    }
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> out;
        // Only the start of the name is compared, as whatever follows the prefix is left to the
        // store; rfind with position 0 can match nowhere else.
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("options.json.damaged-", 0) == 0) out.push_back(e.path());
        return out;
    }
    fs::path file;
};

TEST_F(PlayerOptionsTest, ChangedOptionsAreSavedAndReadBackWhole) {
    OptionsStore::Attach(file);
    PlayerOptions wanted;
    wanted.mouseSensitivity = 2.5f;
    wanted.invertY = true;
    wanted.holdToZoom = true;
    wanted.bindings = {{"Fire", "Space"}, {"Reload", "T"}};
    wanted.displayMode = DisplayMode::Borderless;
    wanted.width = 1600;
    wanted.height = 900;
    wanted.vsync = false;
    wanted.frameCap = 144;
    wanted.fieldOfView = 100;
    wanted.quality = 2;
    wanted.musicVolume = 0.25f;
    wanted.crosshairStyle = CrosshairStyle::Dot;
    wanted.crosshairColor = "#FFD21F";
    wanted.pauseOnFocusLoss = false;
    OptionsStore::Replace(wanted);
    ASSERT_TRUE(OptionsStore::Save());

    // Reset drops the values in memory, so wanted can only come back from the file. A changed
    // field that was not saved or not read would return as its default and break the comparison.
    OptionsStore::Reset();
    EXPECT_TRUE(OptionsStore::Attach(file).empty());
    EXPECT_EQ(OptionsStore::Current(), wanted);
}

TEST_F(PlayerOptionsTest, AMissingFileGivesTheDefaultsWithoutAWarningAndNothingIsWrittenUntilAChange) {
    EXPECT_TRUE(OptionsStore::Attach(file).empty());
    EXPECT_EQ(OptionsStore::Current(), PlayerOptions{});
    // Save succeeds with nothing to write: untouched defaults create no file, and only the edit
    // below does.
    EXPECT_TRUE(OptionsStore::Save());
    EXPECT_FALSE(fs::exists(file));
    OptionsStore::Edit([](PlayerOptions& o) { o.fieldOfView = 80; });
    EXPECT_TRUE(OptionsStore::Save());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PlayerOptionsTest, AFileThatIsNotJsonIsMovedAsideAndTheDefaultsAreUsed) {
    WriteFile("{ \"controls\": ");
    const auto warnings = OptionsStore::Attach(file);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("not a JSON object"), std::string::npos);
    EXPECT_EQ(OptionsStore::Current(), PlayerOptions{});
    ASSERT_EQ(DamagedCopies().size(), 1u) << "the player's file is kept";
    std::string kept;
    ASSERT_TRUE(Assets::ReadText(DamagedCopies().front(), kept));
    // The copy has to hold the broken text unchanged, so that the player can still rescue it by
    // hand.
    EXPECT_EQ(kept, "{ \"controls\": ");
}

TEST_F(PlayerOptionsTest, ABadValueFallsBackAloneWithAWarningNamingIt) {
    WriteFile(R"({"controls": {"mouseSensitivity": "fast", "invertY": true, "bindings": {"Fire": 7, "Zoom": "Q"}},
                  "display": {"fieldOfView": 300, "mode": "fullscreen", "frameCap": 100, "width": 1280, "height": 720},
                  "audio": {"master": 0.5},
                  "accessibility": {"crosshairColor": "red"}})");
    const auto warnings = OptionsStore::Attach(file);
    const PlayerOptions& o = OptionsStore::Current();
    EXPECT_FLOAT_EQ(o.mouseSensitivity, 1);
    // A value out of range in the file is dropped for the default: 300 gives 90, not the nearest
    // limit. An edit is instead pulled to the limit, as the listener test shows.
    EXPECT_FLOAT_EQ(o.fieldOfView, 90);
    EXPECT_EQ(o.crosshairColor, "#FFFFFF");
    EXPECT_FALSE(o.bindings.count("Fire"));
    // The good ones are kept.
    EXPECT_TRUE(o.invertY);
    EXPECT_EQ(o.bindings.at("Zoom"), "Q");
    EXPECT_EQ(o.displayMode, DisplayMode::Fullscreen);
    EXPECT_EQ(o.width, 1280);
    EXPECT_FLOAT_EQ(o.masterVolume, 0.5f);
    EXPECT_EQ(o.frameCap, 120) << "a cap that is not offered becomes the next one up";
    // The warnings are joined into one text so that each name is found whatever their order or
    // number.
    std::string all;
    for (const auto& w : warnings) all += w + "\n";
    for (const char* named : {"controls.mouseSensitivity", "display.fieldOfView", "accessibility.crosshairColor",
                              "binding of Fire", "display.frameCap"})
        EXPECT_NE(all.find(named), std::string::npos) << named << " in:\n" << all;
    EXPECT_TRUE(DamagedCopies().empty()) << "a readable file is not moved";
}

TEST_F(PlayerOptionsTest, EditsStayInRangeAndEveryListenerHearsOfThemOnce) {
    int heard = 0;
    float sensitivity = 0;
    const int id = OptionsStore::AddListener([&](const PlayerOptions& o) {
        ++heard;
        sensitivity = o.mouseSensitivity;
    });
    OptionsStore::Edit([](PlayerOptions& o) {
        o.mouseSensitivity = 99;
        o.fieldOfView = 10;
        o.width = 1280;  // a width without a height fits the display
    });
    EXPECT_EQ(heard, 1);
    // The listener receives the corrected options, not the raw edit: 99 has already become 5. In
    // the same way a field of view of 10 is raised to 60.
    EXPECT_FLOAT_EQ(sensitivity, 5);
    EXPECT_FLOAT_EQ(OptionsStore::Current().fieldOfView, 60);
    EXPECT_EQ(OptionsStore::Current().width, 0);
    // The sensitivity already stands at 5 after the correction, so this edit changes nothing and
    // the listener is not called.
    OptionsStore::Edit([](PlayerOptions& o) { o.mouseSensitivity = 5; });
    EXPECT_EQ(heard, 1) << "no change, no news";
    OptionsStore::RemoveListener(id);
    OptionsStore::Edit([](PlayerOptions& o) { o.mouseSensitivity = 1; });
    EXPECT_EQ(heard, 1);
}

TEST_F(PlayerOptionsTest, TheFieldOfViewIsHorizontalOnA16By9ScreenAndCamerasTakeItVertical) {
    PlayerOptions o;
    // The vertical angle is 2 · atan(tan(h / 2) · 9 / 16). For 90 the tangent of 45 degrees is 1,
    // so it is 2 · atan(0.5625), about 58.72; scaling the angle itself by 9 / 16 would wrongly
    // give 50.6.
    const std::pair<float, float> cases[] = {{60, 35.98f}, {90, 58.72f}, {100, 67.67f}};
    for (const auto& [horizontal, vertical] : cases) {
        o.fieldOfView = horizontal;
        EXPECT_NEAR(o.VerticalFieldOfView(), vertical, 0.01f) << horizontal;
    }
}

}  // namespace
}  // namespace vantage::testing
