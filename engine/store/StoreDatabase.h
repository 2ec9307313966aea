#pragma once
// The SQLite side of the settings store: one table of (key, type, value) rows in a WAL-mode
// database. Frame commits are not synced (a crash of the program loses nothing committed; only a
// power cut may lose the last frames); Sync makes everything committed durable.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace vantage {

/// Why a store file could not be opened. `damaged` means the file itself is bad (not a
/// database, corrupt, failed the integrity check), as opposed to a locked or unwritable one.
struct StoreOpenError {
    bool damaged = false;
    std::string text;
};

class StoreDatabase {
public:
    struct Change {
        const std::string* key;
        const Store::Value* value;
    };

    /// Opens or creates the file, checks its integrity and reads every row into `rows`.
    /// Returns nullptr and fills `error` when the file cannot be used.
    static std::unique_ptr<StoreDatabase> Open(const std::filesystem::path& file,
                                               std::map<std::string, Store::Value>& rows,
                                               StoreOpenError& error);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    /// Writes all changes in one transaction; on failure nothing is written and `error` says why.
    bool Write(const std::vector<Change>& changes, std::string& error);
    /// Makes every committed transaction durable (checkpoint with syncs).
    bool Sync(std::string& error);
    /// How long a write may wait for another connection's lock; 0 after opening.
    void SetLockWait(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

private:
    explicit StoreDatabase(sqlite3* db) : db_(db) {}
    bool Prepare(std::string& error);
    /// Checks that the tables have this store's layout and that a replayed log belonged to this
    /// file (its identity against `headerIdentity`); stamps a new store with an identity. The
    /// reason it is not this store's, or "".
    std::string CheckIdentity(const std::filesystem::path& file, int64_t headerIdentity);
    bool Run(sqlite3_stmt* statement);

    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3* db_;
    Statement begin_, commit_, rollback_, upsert_, stamp_;
};

}  // namespace vantage
