// The scene contracts of the splash, the main menu and the showroom that only content can keep:
// the menu's operations index their arrays without tests, a splash without a positive speed never
// leaves, a showroom needs cars to cycle through and the buttons it hides, and a weapon spawner
// indexes its list by weapon number.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/QualitySettings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentChecks.h"
#include "game/frontend/FrontendTypes.h"

using namespace vantage;
using Json = nlohmann::json;

namespace {

constexpr int kChapters = 4;
constexpr int kLevels = 20;

/// The fields of the first component of `type` anywhere in the scene file, or nullptr.
const Json* FindComponentFields(const Json& object, const std::string& type) {
    // An object's own components are tried before its children. A match without fields ends the
    // search of this object with nullptr, but the caller one level up then goes on to the next
    // sibling.
    if (object.contains("components"))
        for (const Json& c : object["components"])
            if (c.value("type", "") == type) return c.contains("fields") ? &c["fields"] : nullptr;
    // A scene file keeps its top level under "objects" and nested objects under "children"; trying
    // both keys lets one function serve the file and every object in it.
    for (const char* list : {"objects", "children"})
        if (object.contains(list))
            for (const Json& child : object[list])
                if (const Json* found = FindComponentFields(child, type)) return found;
    return nullptr;
}

/// The component's fields in a scene, reporting a scene or component that is not there.
const Json* SceneComponent(const std::string& scene, const std::string& type, Json& holder,
                           const ContentChecks::Report& report) {
    // The document is loaded into the caller's holder because the returned pointer points into it,
    // so the holder must live as long as the fields are used. An empty error string means the load
    // succeeded.
    if (std::string err = Assets::LoadJson("scenes/" + scene + ".json", holder); !err.empty()) {
        report("scene \"" + scene + "\": " + err);
        return nullptr;
    }
    const Json* fields = FindComponentFields(holder, type);
    if (!fields) report("scene \"" + scene + "\" has no " + type + " with fields");
    return fields;
}

// A missing key or a value that is not an array counts as 0 entries. Callers can therefore loop up
// to this size and index the array without testing for the key again.
size_t ArraySize(const Json& fields, const std::string& name) {
    return fields.contains(name) && fields[name].is_array() ? fields[name].size() : 0;
}

/// A record written inline or as the path of its file.
bool LoadRecord(const Json& entry, Json& out, std::string& error) {
    if (entry.is_object()) {
        out = entry;
        return true;
    }
    // Testing the type first keeps the string conversion below from throwing on a number, a list
    // or null.
    if (!entry.is_string()) {
        error = "neither a record nor the path of one";
        return false;
    }
    error = Assets::LoadJson(entry.get<std::string>(), out);
    return error.empty();
}

// A wrong number of widgets is reported but does not end the check; the entries that do exist are
// still examined one by one.
void CheckChapters(const ContentChecks::Report& report) {
    Json scene;
    const Json* menu = SceneComponent("MainMenu", "Menu_Manager", scene, report);
    if (!menu) return;
    const size_t count = ArraySize(*menu, "chapter");
    if (count != kChapters) report(fmt::format("MainMenu: {} chapter widgets, expected {}", count, kChapters));
    for (size_t i = 0; i < count; ++i) {
        const Json& c = (*menu)["chapter"][i];
        // A missing or non-numeric chapter_Levels is treated as 0, so it lands in the same report
        // as a written 0.
        const double levels = c.contains("chapter_Levels") && c["chapter_Levels"].is_number()
                                  ? c["chapter_Levels"].get<double>()
                                  : 0.0;
        if (levels == 0) report(fmt::format("MainMenu: chapter {} has chapter_Levels 0 (its bar divides by it)", i + 1));
    }
}

// The position of a level record is its global level number, so both the count and the order of
// the list matter.
void CheckLevels(const ContentChecks::Report& report) {
    Json scene;
    const Json* menu = SceneComponent("MainMenu", "Menu_Manager", scene, report);
    if (!menu) return;
    const size_t count = ArraySize(*menu, "Level_Details");
    if (count != kLevels) report(fmt::format("MainMenu: {} level records, expected {}", count, kLevels));
    for (size_t i = 0; i < count; ++i) {
        const Json& entry = (*menu)["Level_Details"][i];
        // The number is padded to two digits: index 0 must hold levels/level01.json and index 9
        // levels/level10.json. A record written inline is reported as well, since the entry has to
        // be a string.
        const std::string expected = fmt::format("levels/level{:02}.json", i + 1);
        if (!entry.is_string() || entry.get<std::string>() != expected)
            report(fmt::format("MainMenu: level record {} is {}, expected \"{}\" (global level order)", i + 1,
                               entry.dump(), expected));
    }
}

void CheckSplash(const ContentChecks::Report& report) {
    Json scene;
    const Json* splash = SceneComponent("Splash", "SplashManager", scene, report);
    if (!splash) return;
    // An absent speed is read as 0 here and is reported, so the scene has to state the value even
    // if the component has a default of its own.
    const double speed = splash->contains("speed") && (*splash)["speed"].is_number() ? (*splash)["speed"].get<double>() : 0.0;
    if (!(speed > 0)) report(fmt::format("Splash: speed is {}; the menu is loaded only with a positive speed", speed));
}

// Compares the shop with weapons.json, whose order decides which weapon each position means. The
// menu's three arrays run parallel to that list, and the loop below then compares record i with
// weapon i.
void CheckWeapons(const ContentChecks::Report& report) {
    Json scene, kit;
    const Json* menu = SceneComponent("MainMenu", "Menu_Manager", scene, report);
    if (!menu) return;
    // The key is looked up only after a successful load; the conditional in the report tells the
    // two failures apart.
    if (std::string err = Assets::LoadJson("weapons.json", kit); !err.empty() || !kit.contains("weapons")) {
        report("weapons.json: " + (err.empty() ? std::string("no \"weapons\" list") : err));
        return;
    }
    const Json& carried = kit["weapons"];
    const size_t count = carried.size();
    for (const char* field : {"gun_Details", "weapons", "SelectedWeaponsHighlight"}) {
        const size_t n = ArraySize(*menu, field);
        if (n != count) report(fmt::format("MainMenu: {} has {} entries for {} weapons", field, n, count));
    }
    // Starting at -1 lets the first weapon be free. Prices must then rise strictly: with 0, 500,
    // 500 the third record is reported.
    int lastPrice = -1;
    // Holds the six stats of every record read so far, so a duplicate is found against any earlier
    // weapon and not just the one before it. The numbers are compared exactly.
    std::set<std::tuple<double, double, double, double, double, double>> stats;
    // Both bounds are needed: the lengths may differ, which is already reported above, and
    // carried[i] must not be read past its end.
    for (size_t i = 0; i < ArraySize(*menu, "gun_Details") && i < count; ++i) {
        Json record;
        std::string error;
        if (!LoadRecord((*menu)["gun_Details"][i], record, error)) {
            report(fmt::format("MainMenu: shop record {}: {}", i + 1, error));
            // A record that cannot be loaded leaves lastPrice and the stats as they were, so the
            // next one is compared with the last record that did load.
            continue;
        }
        const std::string shopName = record.value("GunName", "");
        const std::string kitName = carried[i].value("name", "");
        if (shopName != kitName)
            report(fmt::format("shop record {} is \"{}\" but weapon {} of weapons.json is \"{}\"", i + 1, shopName, i + 1, kitName));
        const int price = record.value("GunPrice", 0);
        if (price <= lastPrice) report(fmt::format("shop record {} costs {}, not more than the weapon before it", i + 1, price));
        lastPrice = price;
        // Checks the range and hands the value back for the tuple below. A missing stat reads as
        // 0, which is within the range and is not reported.
        auto stat = [&](const char* name) {
            const double v = record.value(name, 0.0);
            if (v < 0 || v > 1) report(fmt::format("shop record {}: {} is {}, outside 0..1", i + 1, name, v));
            return v;
        };
        // Building the tuple runs all six range checks before the insertion, whose second result
        // is false when an equal set of stats is already there.
        if (!stats.insert({stat("damage"), stat("stabilty"), stat("Fire_Rate"), stat("Range"), stat("Mag_Size"), stat("Reload")}).second)
            report(fmt::format("shop record {} has the same stats as an earlier weapon", i + 1));
    }
}

void CheckQualityMarkers(const ContentChecks::Report& report) {
    Json scene;
    const Json* menu = SceneComponent("MainMenu", "Menu_Manager", scene, report);
    if (!menu) return;
    const size_t markers = ArraySize(*menu, "selectedQuality");
    // The expected number comes from the quality settings themselves, so adding a quality level
    // makes this check ask for another marker.
    const size_t levels = QualitySettings::Levels().size();
    if (markers != levels) report(fmt::format("MainMenu: {} quality markers for {} quality levels", markers, levels));
}

void CheckShowroom(const ContentChecks::Report& report) {
    Json scene;
    const Json* showroom = SceneComponent("Showroom", "CarsMenu", scene, report);
    if (!showroom) return;
    if (const size_t cars = ArraySize(*showroom, "Cars"); cars < 3)
        report(fmt::format("Showroom: {} cars, expected at least 3", cars));
    // A missing key, a value that is not a string and an empty string all count as having no
    // holder; the order of the tests keeps the later ones from touching an absent or mistyped
    // value.
    const auto buttons = showroom->find("Buttons");
    if (buttons == showroom->end() || !buttons->is_string() || buttons->get<std::string>().empty())
        report("Showroom: CarsMenu has no Buttons holder");
}

// Unlike FindComponentFields this gathers every match in the tree, and skips a component without
// fields instead of stopping at it. The pointers lead into the given JSON, which must outlive the
// list.
void CollectComponentFields(const Json& object, const std::string& type, std::vector<const Json*>& out) {
    if (object.contains("components"))
        for (const Json& c : object["components"])
            if (c.value("type", "") == type && c.contains("fields")) out.push_back(&c["fields"]);
    for (const char* list : {"objects", "children"})
        if (object.contains(list))
            for (const Json& child : object[list]) CollectComponentFields(child, type, out);
}

/// The weapon number of the first WeaponPickup in a template, or 0.
int PickupNumber(const std::string& templateName) {
    Json t;
    // A template that fails to load or has no root gives 0, which can never equal a weapon number
    // because those start at 1.
    if (!Assets::LoadJson("templates/" + templateName + ".json", t).empty() || !t.contains("root")) return 0;
    std::vector<const Json*> pickups;
    CollectComponentFields(t["root"], "WeaponPickup", pickups);
    // A pickup that does not state its weaponNumber counts as weapon 1, so such a template is
    // accepted only in the first entry of a spawner.
    return pickups.empty() ? 0 : pickups[0]->value("weaponNumber", 1);
}

// Entry w - 1 of a spawner is weapon w's pickup: a template whose pickup carries that number, and
// a point to put it at.
void CheckWeaponSpawners(const ContentChecks::Report& report) {
    std::error_code ec;
    // With the error code passed in, a scenes folder that cannot be opened gives an empty loop
    // instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "scenes", ec)) {
        if (file.path().extension() != ".json") continue;
        const std::string scene = file.path().stem().string();
        Json json;
        if (!Assets::LoadJson("scenes/" + scene + ".json", json).empty()) continue;  // the loader reports it
        std::vector<const Json*> spawners;
        CollectComponentFields(json, "GunReSpawnHandler", spawners);
        for (const Json* fields : spawners) {
            const size_t count = ArraySize(*fields, "Weapons");
            for (size_t i = 0; i < count; ++i) {
                const Json& entry = (*fields)["Weapons"][i];
                // The second entry, at index 1, must name a template whose pickup carries the
                // number 2.
                const int weapon = int(i) + 1;
                const std::string prefab = entry.value("gun_Prefab", "");
                // An entry without a template name skips the load and shares the value 0 with a
                // template that has no pickup; the report words both as "no pickup template".
                const int carried = prefab.empty() ? 0 : PickupNumber(prefab);
                if (carried != weapon)
                    report(fmt::format("{}: weapon {}'s pickup \"{}\" is {}", scene, weapon, prefab,
                                       carried ? fmt::format("a pickup of weapon {}", carried) : std::string("no pickup template")));
                // This is tested apart from the template, so one entry can produce two reports.
                if (entry.value("spawanPostion", "").empty()) report(fmt::format("{}: weapon {} has no spawn point", scene, weapon));
            }
        }
    }
}

}  // namespace

void RegisterFrontendContentChecks() {
    ContentChecks::Register("frontend.chapters", CheckChapters);
    ContentChecks::Register("frontend.levels", CheckLevels);
    ContentChecks::Register("frontend.splash", CheckSplash);
    ContentChecks::Register("frontend.weapons", CheckWeapons);
    ContentChecks::Register("frontend.quality", CheckQualityMarkers);
    ContentChecks::Register("frontend.showroom", CheckShowroom);
    ContentChecks::Register("frontend.weapon_spawners", CheckWeaponSpawners);
}
