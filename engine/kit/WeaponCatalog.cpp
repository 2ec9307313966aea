/*
 * Turns the weapons file into checked records and keeps one catalogue for the whole program. Text
 * goes through Parse, which reads each record with a RecordReader and throws at the first fault,
 * so a catalogue loaded from the file is complete or not replaced at all. All loads lazily and
 * remembers a failure, and Find relies on ids matching list positions. Load, Set and Clear replace
 * the shared records, so references and pointers obtained earlier must not be kept across them.
 */
#include "engine/kit/WeaponCatalog.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace vantage {

// The body reads the member `record`, because `rec` has been moved from by then. Empty parts drop
// out with their punctuation; a full message reads: weapons.json: weapon record 2 ("Rifle"), field
// "damage": missing.
WeaponDataError::WeaponDataError(std::string f, std::string rec, std::string fld, std::string what)
    : ContentError(f, "", fld, what), record(std::move(rec)) {
    message_ = f + (record.empty() ? "" : ": " + record) +
               (field.empty() ? "" : ", field \"" + field + "\"") + ": " + problem;
}

namespace {

// Has three states: no records and not failed means nothing was tried yet, `failed` means the lazy
// load gave up, and filled records are in use. An optional is needed because an empty list passed
// to Set still counts as loaded.
struct Catalog {
    std::optional<std::vector<WeaponRecord>> records;
    bool failed = false;
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

/// Reads one record's fields, each required, naming the record in every error.
class RecordReader {
public:
    // Keeps a reference to the JSON record, so the document must outlive the reader.
    RecordReader(const Json& j, std::string file, std::string label)
        : j_(j), file_(std::move(file)), label_(std::move(label)) {}

    const Json& Require(const char* field) const {
        auto it = j_.find(field);
        if (it == j_.end()) Fail(field, "missing");
        return *it;
    }
    // The value must be written as an integer: 5 passes, 5.0 does not. It is compared as a long
    // long before narrowing, so a number too big for int is refused instead of wrapping.
    int Int(const char* field, int minimum) const {
        const Json& v = Require(field);
        if (!v.is_number_integer()) Fail(field, "expected a whole number");
        const long long n = v.get<long long>();
        if (n < minimum || n > 1000000) Fail(field, "must be a whole number from " + std::to_string(minimum));
        return int(n);
    }
    // Zero is the caller's choice: a reload may be instant, but a fire interval must be positive.
    // Anything above an hour is refused as well.
    float Seconds(const char* field, bool allowZero) const {
        const Json& v = Require(field);
        if (!v.is_number()) Fail(field, "expected a number of seconds");
        const double s = v.get<double>();
        if (!(allowZero ? s >= 0 : s > 0) || s > 3600)
            Fail(field, allowZero ? "must be 0 or more seconds" : "must be more than 0 seconds");
        return float(s);
    }
    std::string Text(const char* field) const {
        const Json& v = Require(field);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(field, "expected a non-empty string");
        return v.get<std::string>();
    }
    bool Flag(const char* field) const {
        const Json& v = Require(field);
        if (!v.is_boolean()) Fail(field, "expected true or false");
        return v.get<bool>();
    }
    // An empty array passes and means the weapon has no scope. The limits themselves, 0 and 180,
    // are refused.
    std::vector<float> FieldsOfView(const char* field) const {
        const Json& v = Require(field);
        if (!v.is_array()) Fail(field, "expected an array of fields of view");
        std::vector<float> out;
        for (const Json& e : v) {
            if (!e.is_number() || e.get<double>() <= 0 || e.get<double>() >= 180)
                Fail(field, "each zoom level must be a field of view between 0 and 180 degrees");
            out.push_back(e.get<float>());
        }
        return out;
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw WeaponDataError(file_, label_, field, what);
    }

private:
    const Json& j_;
    std::string file_;
    std::string label_;
};

// Works on any JSON value, because the label is built before the record is known to be an object.
// Index 0 gives: weapon record 1 ("Sniper Rifle"), or only the number when there is no usable
// name.
std::string RecordLabel(size_t index, const Json& j) {
    std::string label = "weapon record " + std::to_string(index + 1);
    if (j.is_object()) {
        auto it = j.find("name");
        if (it != j.end() && it->is_string()) label += " (\"" + it->get<std::string>() + "\")";
    }
    return label;
}

}  // namespace

std::vector<WeaponRecord> WeaponCatalog::Parse(const std::string& text, const std::string& file,
                                               bool checkModels) {
    Json doc;
    std::string error;
    if (!JsonText::Parse(text, doc, error)) throw WeaponDataError(file, "", "", "not valid JSON: " + error);
    if (!doc.is_object() || !doc.contains("weapons") || !doc["weapons"].is_array())
        throw WeaponDataError(file, "", "weapons", "expected an object with a \"weapons\" array");
    const Json& list = doc["weapons"];
    if (list.empty()) throw WeaponDataError(file, "", "weapons", "no weapon records");

    std::vector<WeaponRecord> records;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& j = list[i];
        const std::string label = RecordLabel(i, j);
        if (!j.is_object()) throw WeaponDataError(file, label, "", "expected an object");
        RecordReader r(j, file, label);
        WeaponRecord w;
        w.id = r.Int("id", 1);
        // Find indexes by id without searching, so a gap, duplicate or reordering must stop here.
        // The third record has i = 2 and must say 3.
        if (w.id != int(i) + 1) r.Fail("id", "must be " + std::to_string(i + 1) + ", its place in the list");
        w.name = r.Text("name");
        w.damage = r.Int("damage", 0);
        w.magazine = r.Int("magazine", 1);
        w.reserveAmmo = r.Int("reserveAmmo", 0);
        w.fireInterval = r.Seconds("fireInterval", false);
        w.reloadTime = r.Seconds("reloadTime", true);
        w.zoomLevels = r.FieldsOfView("zoomLevels");
        w.sniper = r.Flag("sniper");
        w.model = r.Text("model");
        if (checkModels && !Templates::Exists(w.model)) r.Fail("model", "no template \"" + w.model + "\"");
        w.sound = r.Text("sound");
        // Runs after the required fields, so a misspelt name is reported as the missing field
        // first; this loop catches extra keys.
        for (const auto& [key, value] : j.items()) {
            static const char* known[] = {"id", "name", "damage", "magazine", "reserveAmmo", "fireInterval",
                                          "reloadTime", "zoomLevels", "sniper", "model", "sound"};
            bool ok = false;
            for (const char* k : known) ok = ok || key == k;
            if (!ok) r.Fail(key, "unknown field");
        }
        records.push_back(std::move(w));
    }
    return records;
}

void WeaponCatalog::Load() {
    std::string text;
    if (!Assets::ReadText(Assets::Path(kFile), text)) throw WeaponDataError(kFile, "", "", "cannot be read");
    // Parsed into a local first: if this throws, the catalogue in use has not been touched.
    auto records = Parse(text, kFile);
    TheCatalog().records = std::move(records);
    TheCatalog().failed = false;
}

// Takes the records unchecked. The caller must number them 1, 2, 3 in order, or Find returns the
// wrong weapon.
void WeaponCatalog::Set(std::vector<WeaponRecord> records) {
    TheCatalog().records = std::move(records);
    TheCatalog().failed = false;
}

const std::vector<WeaponRecord>& WeaponCatalog::All() {
    static const std::vector<WeaponRecord> none;
    Catalog& c = TheCatalog();
    // The flag keeps a bad file from being read and logged again on every call. Set, Clear or a
    // successful Load lifts it.
    if (!c.records && !c.failed) {
        try {
            Load();
        } catch (const WeaponDataError& e) {
            Log::Error(e.what());
            c.failed = true;
        }
    }
    return c.records ? *c.records : none;
}

// Id 1 gives element 0. Zero, negative ids and ids past the end give nullptr, as does every id
// while the catalogue is empty.
const WeaponRecord* WeaponCatalog::Find(int id) {
    const auto& all = All();
    if (id < 1 || id > int(all.size())) return nullptr;
    return &all[size_t(id - 1)];
}

// Resets the failure flag along with the records, so a file that was refused gets another try.
void WeaponCatalog::Clear() {
    TheCatalog() = Catalog{};
}

}  // namespace vantage
