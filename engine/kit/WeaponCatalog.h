#pragma once
// The weapons the kit can carry, read from assets/weapons.json:
//   { "weapons": [ { "id": 1, "name": "Sniper Rifle", "damage": 100, "magazine": 5,
//                    "reserveAmmo": 20, "fireInterval": 1.2, "reloadTime": 2.5,
//                    "zoomLevels": [20, 10], "sniper": true, "model": "SniperRifleModel",
//                    "sound": "rifle_shot" }, ... ] }
// Weapon numbers are 1-based: record n sits at position n - 1 and must say "id": n. Every field
// is required; a record that lacks one, or holds a wrong value, refuses the whole file.
#include <string>
#include <vector>

#include "engine/scene/SceneLoader.h"

namespace vantage {

struct WeaponRecord {
    int id = 0;
    std::string name;
    /// Health points one hit takes.
    int damage = 0;
    /// Rounds a full magazine holds.
    int magazine = 0;
    /// Rounds carried besides the magazine when the weapon is full (the most it can carry).
    int reserveAmmo = 0;
    /// Seconds of scaled time from one shot to the next.
    float fireInterval = 0;
    /// Seconds of scaled time a reload takes.
    float reloadTime = 0;
    /// Vertical fields of view in degrees of the scope's zoom levels, first level first; empty
    /// for a weapon without a scope.
    std::vector<float> zoomLevels;
    /// Leaves the scope after every shot.
    bool sniper = false;
    /// The template of the model held in the hands; it holds an object named "Muzzle".
    std::string model;
    /// The shot's sound: a clip name or a WAV path under assets/.
    std::string sound;
};

/// A weapons file that cannot be used: names the file, the record and the field.
class WeaponDataError : public ContentError {
public:
    WeaponDataError(std::string file, std::string record, std::string field, std::string what);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string record;

private:
    std::string message_;
};

class WeaponCatalog {
public:
    /// Reads and checks a weapons file (JSON text); throws WeaponDataError. `checkModels` also
    /// requires every model template to exist.
    static std::vector<WeaponRecord> Parse(const std::string& text, const std::string& fileLabel,
                                           bool checkModels = true);
    /// Reads assets/weapons.json and makes it the catalogue in use; throws WeaponDataError and
    /// keeps the previous catalogue then.
    static void Load();
    /// Makes `records` the catalogue in use (tests, tools).
    static void Set(std::vector<WeaponRecord> records);
    /// The catalogue in use, loading assets/weapons.json on first use. A file that cannot be
    /// used is reported once as an error and gives an empty catalogue.
    static const std::vector<WeaponRecord>& All();
    /// The record of weapon number `id`, or nullptr.
    static const WeaponRecord* Find(int id);
    /// Forgets the catalogue; the next use reads the file again.
    static void Clear();

    static constexpr const char* kFile = "weapons.json";
};

}  // namespace vantage
