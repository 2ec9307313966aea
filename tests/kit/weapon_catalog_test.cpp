/*
 * Feeds hand-made weapon JSON to the weapon catalogue and checks what it returns or how it words a
 * refusal. The parse tests start from one complete record, spoil a single thing in it, turn it
 * into file text and search the error message, with no file on disk. The fixture tests go through
 * real files, by way of the content checks, a running rig and WeaponCatalog::Load. The last test
 * loads the game's own weapons file. The catalogue is static state, and two of the tests empty it
 * with Clear.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldCodec.h"
#include "engine/kit/KitTypes.h"
#include "engine/scene/ContentChecks.h"
#include "tests/kit/KitFixture.h"
#include "tests/common/CaseName.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// Holds every field the parser demands, so a test can spoil one and know that the refusal comes
// from that change. The model is a plain name, which Parse accepts when its last argument is
// false.
Json GoodRecord(int id, const std::string& name) {
    return Json{{"id", id},           {"name", name},       {"damage", 80},
                {"magazine", 5},      {"reserveAmmo", 20},  {"fireInterval", 1.0},
                {"reloadTime", 2.0},  {"zoomLevels", {20, 10}}, {"sniper", true},
                {"model", "Model"},   {"sound", "rifle_shot"}};
}

std::string FileOf(const std::vector<Json>& records) {
    Json file = Json::object();
    file["weapons"] = Json(records);
    return file.dump();
}

// Catches WeaponDataError only. Any other exception leaves the helper and fails the test, so a
// JSON syntax error must also arrive as a WeaponDataError.
std::string ErrorOf(const std::string& text) {
    try {
        WeaponCatalog::Parse(text, "weapons.json", false);
    } catch (const WeaponDataError& e) {
        return e.what();
    }
    return "";
}

TEST(WeaponCatalogParse, ReadsEveryFieldOfAGoodRecord) {
    const auto records = WeaponCatalog::Parse(FileOf({GoodRecord(1, "Rifle"), GoodRecord(2, "Other")}),
                                              "weapons.json", false);
    ASSERT_EQ(records.size(), 2u);
    const WeaponRecord& w = records[0];
    EXPECT_EQ(w.id, 1);
    EXPECT_EQ(w.name, "Rifle");
    EXPECT_EQ(w.damage, 80);
    EXPECT_EQ(w.magazine, 5);
    EXPECT_EQ(w.reserveAmmo, 20);
    EXPECT_FLOAT_EQ(w.fireInterval, 1);
    EXPECT_FLOAT_EQ(w.reloadTime, 2);
    EXPECT_EQ(w.zoomLevels, (std::vector<float>{20, 10}));
    EXPECT_TRUE(w.sniper);
    EXPECT_EQ(w.model, "Model");
    EXPECT_EQ(w.sound, "rifle_shot");
}

class MissingField : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingField, RefusesTheFileNamingTheFileTheRecordAndTheField) {
    // The fault sits in the second record, so a message that simply named the first would fail.
    // When the erased field is id, the number 2 can come only from the record's place in the list.
    Json second = GoodRecord(2, "Hunting Rifle");
    second.erase(GetParam());
    const std::string error = ErrorOf(FileOf({GoodRecord(1, "Rifle"), second}));
    EXPECT_NE(error.find("weapons.json"), std::string::npos) << error;
    EXPECT_NE(error.find("weapon record 2"), std::string::npos) << error;
    // The quotes are part of the search, so a short name such as id cannot match inside another
    // word.
    EXPECT_NE(error.find(std::string("\"") + GetParam() + "\""), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(EveryField, MissingField,
                         ::testing::Values("id", "name", "damage", "magazine", "reserveAmmo", "fireInterval",
                                           "reloadTime", "zoomLevels", "sniper", "model", "sound"),
                         vantage::test::CaseName());

TEST(WeaponCatalogParse, RefusesWrongValues) {
    struct Case {
        const char* field;
        Json value;
        const char* expected;
    };
    // Each value breaks one rule, such as a magazine of 0 where the least is 1, a zoom of 200
    // where the limit is 180, the number 1 where a boolean is wanted, or id 5 on a record standing
    // first.
    const Case cases[] = {
        {"damage", 12.5, "whole number"},          {"magazine", 0, "from 1"},
        {"fireInterval", 0, "more than 0"},        {"reloadTime", -1, "0 or more"},
        {"zoomLevels", Json::array({200}), "between 0 and 180"}, {"sniper", 1, "true or false"},
        {"id", 5, "its place in the list"},        {"name", "", "non-empty"},
    };
    for (const Case& c : cases) {
        Json r = GoodRecord(1, "Rifle");
        r[c.field] = c.value;
        const std::string error = ErrorOf(FileOf({r}));
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << c.field << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.field << ": " << error;
    }
    // The correct magazine stays in place, so it is the extra key that is refused and not a
    // missing one.
    Json typo = GoodRecord(1, "Rifle");
    typo["magazne"] = 5;
    EXPECT_NE(ErrorOf(FileOf({typo})).find("unknown field"), std::string::npos);
    EXPECT_NE(ErrorOf("{not json").find("not valid JSON"), std::string::npos);
    EXPECT_NE(ErrorOf(FileOf({})).find("no weapon records"), std::string::npos);
}

using WeaponCatalogFiles = KitFixture;

TEST_F(WeaponCatalogFiles, TheContentCheckReportsABrokenFileAndTheGameKeepsRunning) {
    Json bad = GoodRecord(1, "Rifle");
    bad["model"] = "TestRifleModel";
    bad.erase("reloadTime");
    Write("weapons.json", FileOf({bad}));
    RegisterKitTypes();
    std::vector<std::string> weaponProblems;
    // The list can hold problems from other checks too; rfind from position 0 keeps the lines that
    // start with the prefix.
    for (const auto& v : ContentChecks::RunAll())
        if (v.rfind("weapons:", 0) == 0) weaponProblems.push_back(v);
    ASSERT_EQ(weaponProblems.size(), 1u);
    EXPECT_NE(weaponProblems[0].find("weapons.json: weapon record 1 (\"Rifle\"), field \"reloadTime\": missing"),
              std::string::npos)
        << weaponProblems[0];

    // At play the broken file leaves an empty catalogue: the player is unarmed, nothing crashes.
    WeaponCatalog::Clear();
    EXPECT_TRUE(WeaponCatalog::All().empty());
    Rig rig = MakeRig();
    Frames(2);
    EXPECT_EQ(rig.weapon->PullTrigger(), FireResult::NoWeapon);
}

TEST_F(WeaponCatalogFiles, AModelTemplateThatDoesNotExistIsRefused) {
    Json r = GoodRecord(1, "Rifle");
    r["model"] = "NoSuchModel";
    Write("weapons.json", FileOf({r}));
    try {
        WeaponCatalog::Load();
        // FAIL returns from the test without throwing, so the handler below sees only what Load
        // threw.
        FAIL() << "loaded";
    } catch (const WeaponDataError& e) {
        EXPECT_NE(std::string(e.what()).find("no template \"NoSuchModel\""), std::string::npos) << e.what();
    }
}

TEST(ShippedWeapons, TheGamesWeaponsFileLoads) {
    const char* assets = std::getenv("VANTAGE_ASSETS");
    ASSERT_NE(assets, nullptr);
    Assets::SetRoot(assets);
    // Templates cached under another root are dropped before Load looks up the models.
    Templates::ClearCache();
    EXPECT_NO_THROW(WeaponCatalog::Load());
    const auto& all = WeaponCatalog::All();
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(all[0].sniper) << "weapon 1 is the rifle every mode can start with";
    WeaponCatalog::Clear();
}

}  // namespace
