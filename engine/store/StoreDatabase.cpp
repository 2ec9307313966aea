#include "engine/store/StoreDatabase.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>

namespace vantage {
namespace {

// Row types on disk; never renumber, old stores hold them.
enum RowType : int { kInt = 0, kFloat = 1, kString = 2 };

// `value` has no declared type on purpose: with REAL affinity SQLite would store whole floats as
// integers and give back 0.0 for -0.0.
constexpr const char* kSettingsTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// The store's identity, also kept in the file header's user_version. Every commit bumps
// `commits`, so every transaction in the log carries this row's page: a log written by another
// database then shows another identity once it has been replayed.
constexpr const char* kIdentityTable =
    "CREATE TABLE IF NOT EXISTS store_identity(id INTEGER NOT NULL, commits INTEGER NOT NULL)";

bool IsDamage(int code, const std::filesystem::path& file) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return true;
        case SQLITE_CANTOPEN: {
            std::error_code ec;
            return std::filesystem::exists(file, ec);
        }
        default: return false;
    }
}

std::string ColumnString(sqlite3_stmt* s, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(s, column))) : std::string();
}

int CollectRows(void* out, int columns, char** values, char**) {
    auto& rows = *static_cast<std::vector<std::string>*>(out);
    for (int i = 0; i < columns; ++i) rows.emplace_back(values[i] ? values[i] : "");
    return 0;
}

/// The user_version field of the file's own header (offset 60, big-endian), as the main file
/// holds it before any log is replayed; 0 for a missing, short or non-SQLite file.
int64_t HeaderUserVersion(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[64] = {};
    if (!in.read(header, sizeof header)) return 0;
    if (std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16)) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(header + 60);
    return int32_t(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]));
}

/// One integer from a statement, or nullopt when it gives no row or fails.
std::optional<int64_t> QueryInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<int64_t> out;
    if (sqlite3_step(s) == SQLITE_ROW) out = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return out;
}

/// The column names of a table in order (empty when there is no such table), and which is the
/// primary key.
struct TableLayout {
    std::vector<std::string> columns;
    std::string primaryKey;
};
TableLayout LayoutOf(sqlite3* db, const char* table) {
    TableLayout layout;
    sqlite3_stmt* s = nullptr;
    const std::string sql = std::string("PRAGMA table_info(") + table + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return layout;
    while (sqlite3_step(s) == SQLITE_ROW) {
        layout.columns.push_back(ColumnString(s, 1));
        if (sqlite3_column_int(s, 5) == 1) layout.primaryKey = layout.columns.back();
    }
    sqlite3_finalize(s);
    return layout;
}

int32_t NewIdentity() {
    std::random_device device;  // not the game's generator: a seeded run must draw the same
    std::uniform_int_distribution<int32_t> pick(1, std::numeric_limits<int32_t>::max());
    return pick(device);
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::filesystem::path& file,
                                                   std::map<std::string, Store::Value>& rows,
                                                   StoreOpenError& error) {
    // Read before SQLite replays a log into what it shows of the file.
    const int64_t headerIdentity = HeaderUserVersion(file);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    std::unique_ptr<StoreDatabase> db(new StoreDatabase(raw));
    auto fail = [&](int code, std::string text) {
        error.damaged = IsDamage(code, file);
        error.text = std::move(text);
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 0);
    sqlite3_busy_timeout(raw, 2000);  // opening may wait for a second instance briefly
    // Until the file has proved healthy, closing must not checkpoint: that would delete its
    // log before the file is moved aside, or write the log into a corrupt file.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // journal_mode is the first statement that reads the file, so a non-database fails here.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        rc = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(raw));
    }
    std::vector<std::string> check;
    rc = sqlite3_exec(raw, "PRAGMA integrity_check", CollectRows, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(raw));
    if (check.size() != 1 || check[0] != "ok")
        return fail(SQLITE_CORRUPT, "integrity check failed: " + (check.empty() ? "" : check[0]));
    if (std::string why = db->CheckIdentity(file, headerIdentity); !why.empty())
        return fail(SQLITE_CORRUPT, why);

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(raw, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(raw));
    Statement selectGuard(select);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnString(select, 0);
        switch (sqlite3_column_int(select, 1)) {
            case kInt: rows[key] = int32_t(sqlite3_column_int(select, 2)); break;
            case kFloat:
                // SQLite stores NaN as NULL.
                rows[key] = sqlite3_column_type(select, 2) == SQLITE_NULL
                                ? std::numeric_limits<float>::quiet_NaN()
                                : float(sqlite3_column_double(select, 2));
                break;
            case kString: rows[key] = ColumnString(select, 2); break;
            default: break;  // a type this build does not know: leave the row alone
        }
    }
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(raw));

    std::string prepareError;
    if (!db->Prepare(prepareError)) return fail(sqlite3_errcode(raw), prepareError);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // From here on a frame never waits for the lock: a busy commit is tried again next frame.
    sqlite3_busy_timeout(raw, 0);
    return db;
}

std::string StoreDatabase::CheckIdentity(const std::filesystem::path& file, int64_t headerIdentity) {
    const TableLayout settings = LayoutOf(db_, "settings");
    if (!settings.columns.empty() &&
        (settings.columns != std::vector<std::string>{"key", "type", "value"} || settings.primaryKey != "key"))
        return "its settings table has another layout";
    const TableLayout identity = LayoutOf(db_, "store_identity");
    if (!identity.columns.empty() && identity.columns != std::vector<std::string>{"id", "commits"})
        return "its identity table has another layout";

    const std::string foreignLog = "the log " + file.filename().string() + "-wal belongs to another database";
    const int64_t version = QueryInt(db_, "PRAGMA user_version").value_or(-1);
    const std::optional<int64_t> id =
        identity.columns.empty() ? std::nullopt : QueryInt(db_, "SELECT id FROM store_identity");
    if (headerIdentity != 0) {
        if (version != headerIdentity || id != headerIdentity) return foreignLog;
        return "";
    }
    // The header has no identity yet: a new file, one from an older build, or one whose identity
    // is still only in its own log.
    if (id) return *id == version ? "" : foreignLog;
    if (version != 0) return foreignLog;
    if (settings.columns.empty()) {
        // A new store: the identity table first, so it always sits on the same page.
        for (const char* sql : {kIdentityTable, kSettingsTable})
            if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return "";
    } else if (sqlite3_exec(db_, kIdentityTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return "";
    }
    const std::string newId = std::to_string(NewIdentity());
    const std::string stamp = "BEGIN; INSERT INTO store_identity(id, commits) VALUES(" + newId +
                              ", 0); PRAGMA user_version = " + newId + "; COMMIT";
    if (sqlite3_exec(db_, stamp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return "";  // a read-only file: it keeps working as it is, its writes fail visibly
    }
    // Into the main file at once, so the header can vouch for the log from now on.
    sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    return "";
}

StoreDatabase::~StoreDatabase() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    stamp_.reset();
    sqlite3_close(db_);
}

bool StoreDatabase::Prepare(std::string& error) {
    auto prepare = [&](Statement& out, const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
        out.reset(s);
        return true;
    };
    // A read-only store from an older build has no identity table to stamp; it works without.
    if (!LayoutOf(db_, "store_identity").columns.empty() &&
        !prepare(stamp_, "UPDATE store_identity SET commits = commits + 1"))
        return false;
    return prepare(begin_, "BEGIN IMMEDIATE") && prepare(commit_, "COMMIT") &&
           prepare(rollback_, "ROLLBACK") &&
           prepare(upsert_,
                   "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
}

bool StoreDatabase::Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool StoreDatabase::Write(const std::vector<Change>& changes, std::string& error) {
    if (!Run(begin_.get())) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_stmt* s = upsert_.get();
    for (const Change& change : changes) {
        sqlite3_bind_text(s, 1, change.key->data(), int(change.key->size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<int32_t>(change.value)) {
            sqlite3_bind_int(s, 2, kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const auto* f = std::get_if<float>(change.value)) {
            sqlite3_bind_int(s, 2, kFloat);
            sqlite3_bind_double(s, 3, double(*f));
        } else {
            const auto& text = std::get<std::string>(*change.value);
            sqlite3_bind_int(s, 2, kString);
            sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
        }
        bool ok = Run(s);
        sqlite3_clear_bindings(s);
        if (!ok) {
            error = sqlite3_errmsg(db_);
            Run(rollback_.get());
            return false;
        }
    }
    if ((stamp_ && !Run(stamp_.get())) || !Run(commit_.get())) {
        error = sqlite3_errmsg(db_);
        Run(rollback_.get());
        return false;
    }
    return true;
}

bool StoreDatabase::Sync(std::string& error) {
    // A full checkpoint syncs the log, copies it into the database and syncs that too.
    int busy = 0;
    auto readBusy = [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
        return 0;
    };
    if (sqlite3_exec(db_, "PRAGMA wal_checkpoint(FULL)", readBusy, &busy, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (busy) {
        error = "another connection kept the checkpoint from finishing";
        return false;
    }
    return true;
}

}  // namespace vantage
