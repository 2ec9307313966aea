// The front end's content checks: the game's own content keeps every contract, and broken
// content is reported, one line per broken contract.
#include <nlohmann/json.hpp>

#include "engine/scene/ContentChecks.h"
#include "engine/scene/SceneLoader.h"
#include "game/shared/SharedTypes.h"
#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

// Runs the registered content checks, either on the game's own assets or on a temporary assets
// folder filled with broken files, and compares the lines they return. FrontendViolations
// registers the checks, runs them and keeps the front end's lines. It reads whatever root Assets
// holds at that moment, so a BrokenContent test has to write its files before calling it. Loading
// the real menu is tested apart from this, through SceneLoader::Validate.
std::vector<std::string> FrontendViolations() {
    RegisterFrontendContentChecks();
    std::vector<std::string> out;
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test: a line that mentions "frontend." further in is dropped.
    for (auto& v : ContentChecks::RunAll())
        if (v.rfind("frontend.", 0) == 0) out.push_back(v);
    return out;
}

TEST(FrontendContent, TheGamesOwnContentKeepsEveryContract) {
    const auto violations = FrontendViolations();
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(FrontendContent, TheGamesOwnMenuLoads) {
    StoreFolder store;
    Runtime runtime;
    RegisterSceneTypes();
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterFrontendTypes();
    RegisterSharedTypes();
    EXPECT_NO_THROW(SceneLoader::Validate("MainMenu"));
}

class BrokenContent : public ::testing::Test {
protected:
    BrokenContent() : previous(Assets::Root()) {
        // The process id and the test's name together keep test processes running side by side out
        // of each other's folders.
        root = std::filesystem::temp_directory_path() / ("vantage-broken-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "scenes");
        Assets::SetRoot(root);
    }
    ~BrokenContent() override {
        // The old root goes back first, so Assets does not stay pointed at a deleted folder.
        Assets::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read at once. The folder must exist already; the constructor makes only "scenes".
    void Write(const std::string& rel, const nlohmann::json& j) { std::ofstream(root / rel) << j.dump(); }
    // Puts the component on a child of the root object, so a check that looked only at root
    // objects would miss it.
    static nlohmann::json Scene(const std::string& type, nlohmann::json fields) {
        return {{"objects", {{{"name", "Holder"}, {"children", {{{"name", "Owner"}, {"components", {{{"type", type}, {"fields", fields}}}}}}}}}}};
    }
    std::filesystem::path previous, root;
};

TEST_F(BrokenContent, EachBrokenContractIsReported) {
    using nlohmann::json;
    Write("weapons.json", {{"weapons", {{{"name", "Rifle"}}, {{"name", "Carbine"}}}}});
    Write("scenes/Splash.json", Scene("SplashManager", {{"speed", 0}}));
    json levels = json::array();
    for (int i = 1; i <= 19; ++i) levels.push_back(fmt::format("levels/level{:02}.json", i));
    // Index 3 is the fourth record, and the messages count from one: "level record 4". The loop
    // stops at 19, which breaks the count as well.
    levels[3] = "levels/level09.json";
    // One component breaks many contracts at once. The second shop record alone gives three lines:
    // its name differs from weapon 2 of weapons.json, its price is 0 and its stats equal the first
    // record's.
    Write("scenes/MainMenu.json",
          Scene("Menu_Manager", {{"chapter", {{{"chapter_Levels", 5}}, {{"chapter_Levels", 0}}, {{"chapter_Levels", 5}}}},
                                 {"Level_Details", levels},
                                 {"gun_Details", {{{"GunName", "Rifle"}, {"GunPrice", 0}}, {{"GunName", "Pistol"}, {"GunPrice", 0}}}},
                                 {"weapons", {"A", "B"}},
                                 {"SelectedWeaponsHighlight", {"A"}},
                                 {"selectedQuality", {"Q0", "Q1"}}}));
    Write("scenes/Showroom.json", Scene("CarsMenu", {{"Cars", {"A", "B"}}}));
    std::filesystem::create_directories(root / "templates");
    Write("templates/Pick3.json", {{"root", {{"name", "Pick3"}, {"components", {{{"type", "WeaponPickup"}, {"fields", {{"weaponNumber", 3}}}}}}}}});
    // "Nowhere" has no template file. The second entry gives two lines: Pick3 carries weaponNumber
    // 3 in place of 2, and no spawn point is set.
    Write("scenes/Yard.json", Scene("GunReSpawnHandler", {{"Weapons", {{{"gun_Prefab", "Nowhere"}, {"spawanPostion", "P1"}},
                                                                         {{"gun_Prefab", "Pick3"}}}}}));
    const auto v = FrontendViolations();
    // Searches for a part of a line, so order, prefix and further violations do not matter.
    auto reported = [&](const std::string& text) {
        for (const auto& line : v)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported("3 chapter widgets, expected 4")) << ::testing::PrintToString(v);
    EXPECT_TRUE(reported("chapter 2 has chapter_Levels 0"));
    EXPECT_TRUE(reported("19 level records, expected 20"));
    EXPECT_TRUE(reported("level record 4 is \"levels/level09.json\""));
    EXPECT_TRUE(reported("Splash: speed is 0"));
    EXPECT_TRUE(reported("SelectedWeaponsHighlight has 1 entries for 2 weapons"));
    EXPECT_TRUE(reported("shop record 2 is \"Pistol\" but weapon 2 of weapons.json is \"Carbine\""));
    EXPECT_TRUE(reported("shop record 2 costs 0"));
    EXPECT_TRUE(reported("shop record 2 has the same stats"));
    EXPECT_TRUE(reported("2 quality markers for 3 quality levels"));
    EXPECT_TRUE(reported("Showroom: 2 cars, expected at least 3"));
    EXPECT_TRUE(reported("Showroom: CarsMenu has no Buttons holder"));
    EXPECT_TRUE(reported("Yard: weapon 1's pickup \"Nowhere\" is no pickup template"));
    EXPECT_TRUE(reported("Yard: weapon 2's pickup \"Pick3\" is a pickup of weapon 3"));
    EXPECT_TRUE(reported("Yard: weapon 2 has no spawn point"));
}

TEST_F(BrokenContent, MissingScenesAreReportedNotThrown) {
    // The root holds just an empty "scenes" folder here, and an exception from a check would fail
    // the test.
    const auto v = FrontendViolations();
    EXPECT_FALSE(v.empty());
    for (const auto& line : v) EXPECT_NE(line.find("scene"), std::string::npos) << line;
}

}  // namespace
}  // namespace frontend_test
