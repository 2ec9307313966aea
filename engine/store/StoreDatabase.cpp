#include "engine/store/StoreDatabase.h"

#include <cstdlib>
#include <limits>

namespace vantage {
namespace {

// Row types on disk; never renumber, old stores hold them.
enum RowType : int { kInt = 0, kFloat = 1, kString = 2 };

// `value` has no declared type on purpose: with REAL affinity SQLite would store whole floats as
// integers and give back 0.0 for -0.0.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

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

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::filesystem::path& file,
                                                   std::map<std::string, Store::Value>& rows,
                                                   StoreOpenError& error) {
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
    sqlite3_busy_timeout(raw, 2000);  // a second instance may hold the write lock briefly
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
    rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(raw));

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
    return db;
}

StoreDatabase::~StoreDatabase() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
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
    return prepare(begin_, "BEGIN") && prepare(commit_, "COMMIT") &&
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
    if (!Run(commit_.get())) {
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
