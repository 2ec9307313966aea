// A store file that cannot be read is moved aside with a warning and the game goes on with a
// fresh store; a location where no file can be made leaves a store that works for this run.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "engine/store/Store.h"
#include "tests/store/StoreTestFolder.h"
#include "tests/common/CaseName.h"

namespace vantage {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file is missing or cannot be opened, which is why the foreign log
// test asserts a non-empty log before it goes on.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites from `at` on and leaves the rest of an existing file as it was. Opening with both in
// and out fails when there is no file, so the second open uses out alone, which creates one.
void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

/// A healthy store big enough to span many pages.
void WriteLargeStore(const fs::path& file) {
    // The destructor commits, so all 200,000 bytes of values are saved on return. key0 is among
    // them, and the damage test looks for it to tell old content from a fresh store.
    Store store(file);
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

/// Runs SQL on a file with plain SQLite, outside the store.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection to a WAL database folds the log into the main file and removes
    // it, so the bytes read afterwards are the whole database.
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }


class StoreDamageTest : public testing::StoreTestFolder,
                        public ::testing::WithParamInterface<DamageCase> {
protected:
    // regex_match has to cover the whole name: settings.db.damaged-7 counts,
    // settings.db.damaged-7-wal does not.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        const std::regex name(R"(settings\.db\.damaged-[0-9]+)");
        for (const auto& entry : fs::directory_iterator(folder))
            if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
        return found;
    }
};

TEST_P(StoreDamageTest, IsMovedAsideAndAFreshStoreOpens) {
    GetParam().damage(file);
    // Read before the store opens, because opening moves this file away and puts a new one in its
    // place.
    const std::string damagedBytes = ReadBytes(file);
    {
        Store store(file);
        bool warned = false;
        for (const LogLine& line : Log::Lines())
            warned |= line.level == LogLevel::Warning && line.text.find("damaged") != std::string::npos;
        EXPECT_TRUE(warned);
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_FALSE(store.DamagedCopy().empty());
        store.SetInt("game_Init", 1);
    }
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), damagedBytes);

    // Otherwise the warning from the first open would still be found by the check below.
    Log::Clear();
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("game_Init"), 1);
    EXPECT_FALSE(Log::Contains("damaged"));
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreDamageTest,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const fs::path& f) {
                       std::string junk;
                       // 37 and 251 share no factor, so the values run 0, 37, 74, 111 and repeat
                       // after 251 bytes; the file does not start with SQLite's header text.
                       for (int i = 0; i < 5000; ++i) junk += char(i * 37 % 251);
                       WriteBytes(f, junk);
                   }},
        DamageCase{"TextFile", [](const fs::path& f) { WriteBytes(f, "gameSound=1.0\n"); }},
        DamageCase{"OverwrittenPage",
                   [](const fs::path& f) {
                       WriteLargeStore(f);
                       // Covers bytes 12288 to 16383, the fourth page at SQLite's default page
                       // size of 4096. The header on the first page stays intact, so the damage
                       // has to be found deeper in the file.
                       WriteBytes(f, std::string(4096, '\xAB'), 4096 * 3);
                   }},
        DamageCase{"Truncated",
                   [](const fs::path& f) {
                       WriteLargeStore(f);
                       // The header survives and still describes the full file, while half of the
                       // pages are gone.
                       fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        // Every later run could neither read nor write such a table.
        DamageCase{"SettingsTableOfAnotherLayout",
                   [](const fs::path& f) {
                       // A sound SQLite file whose settings table has no key column: the layout is
                       // wrong, not the bytes. WAL mode is recorded in the file, so a connection
                       // asking for it has nothing to change there and the copy can match byte for
                       // byte.
                       RunSql(f, "PRAGMA journal_mode=WAL; CREATE TABLE settings(name TEXT, v); INSERT INTO settings VALUES('key0', 1)");
                   }},
        DamageCase{"SettingsKeyNotUnique",
                   [](const fs::path& f) {
                       // The column names fit this time, but nothing stops two rows from holding
                       // the same key.
                       RunSql(f, "PRAGMA journal_mode=WAL; CREATE TABLE settings(key TEXT, type INTEGER, value); "
                                 "INSERT INTO settings VALUES('key0', 0, 1)");
                   }}),
    vantage::test::CaseName());

using StoreFileTest = testing::StoreTestFolder;

TEST_F(StoreFileTest, CompanionFilesMoveWithTheDamagedFile) {
    WriteBytes(file, std::string(3000, 'x'));
    WriteBytes(fs::path(file.string() + "-wal"), std::string(3000, 'y'));
    { Store store(file); }
    int walCopies = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Testing both ends of the name keeps the copy of the main file, and any log of the fresh
        // store, out of the count.
        if (name.starts_with("settings.db.damaged-") && name.ends_with("-wal")) {
            ++walCopies;
            EXPECT_EQ(ReadBytes(entry.path()), std::string(3000, 'y'));
        }
    }
    EXPECT_EQ(walCopies, 1);
}

/// The log of another database, as it lies beside that database while it is open.
using LogMaker = std::function<std::string(const fs::path& folder)>;
struct ForeignLogCase {
    const char* name;
    LogMaker makeLog;
};
void PrintTo(const ForeignLogCase& c, std::ostream* os) { *os << c.name; }

std::string LogOfAnotherStore(const fs::path& folder) {
    const fs::path other = folder / "other" / "settings.db";
    Store store(other);
    store.SetInt("game_Coins", 999999);
    store.SetString("playerName", "Intruder");
    store.Commit();
    // Read while the store is open, because closing would fold the log into its file and remove
    // it. The return value is built before the destructor runs.
    return ReadBytes(fs::path(other.string() + "-wal"));
}

std::string LogOfAnotherDatabase(const fs::path& folder) {
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(other.c_str(), &db);
    // With automatic checkpoints off the content stays in the log, and the 10,000-byte blob
    // spreads it over several pages.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                     "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB); "
                     "INSERT INTO photos(data) VALUES(zeroblob(10000))", nullptr, nullptr, nullptr);
    std::string log = ReadBytes(fs::path(other.string() + "-wal"));
    sqlite3_close(db);
    return log;
}

class StoreForeignLogTest : public testing::StoreTestFolder,
                            public ::testing::WithParamInterface<ForeignLogCase> {};

TEST_P(StoreForeignLogTest, IsSetAsideWithTheStoreAndNothingOfItIsRead) {
    const std::string log = GetParam().makeLog(folder);
    ASSERT_FALSE(log.empty());
    {
        Store store(file);
        store.SetInt("game_Coins", 500);
        store.SetString("playerName", "Player");
    }
    const std::string storeBytes = ReadBytes(file);
    WriteBytes(fs::path(file.string() + "-wal"), log);
    Log::Clear();
    {
        Store store(file);
        EXPECT_TRUE(Log::Contains("belongs to another database"));
        // The -1 rules out both 500 from the old store and 999999 from the foreign log.
        EXPECT_EQ(store.GetInt("game_Coins", -1), -1);
        EXPECT_FALSE(store.HasKey("playerName"));
        ASSERT_FALSE(store.DamagedCopy().empty());
        // Equal bytes show that the foreign log was not replayed into the store before the move.
        EXPECT_EQ(ReadBytes(store.DamagedCopy()), storeBytes);
        EXPECT_EQ(ReadBytes(store.DamagedCopy().string() + "-wal"), log);
        store.SetInt("game_Init", 1);
    }
    Log::Clear();
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("game_Init"), 1);
    EXPECT_TRUE(reopened.DamagedCopy().empty());
    EXPECT_FALSE(Log::Contains("settings store"));
}

TEST_P(StoreForeignLogTest, BesideNoStoreIsSetAsideAndAFreshStoreOpens) {
    const std::string log = GetParam().makeLog(folder);
    WriteBytes(fs::path(file.string() + "-wal"), log);
    Store store(file);
    EXPECT_TRUE(Log::Contains("stray"));
    EXPECT_FALSE(store.HasKey("game_Coins"));
    EXPECT_FALSE(store.HasKey("playerName"));
    // The stray log does not push the store into the mode that lasts for this run only.
    EXPECT_TRUE(store.Persistent());
}

INSTANTIATE_TEST_SUITE_P(Logs, StoreForeignLogTest,
                         ::testing::Values(ForeignLogCase{"OfAnotherStore", LogOfAnotherStore},
                                           ForeignLogCase{"OfAnotherDatabase", LogOfAnotherDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFileTest, ItsOwnLogLeftByAKillIsReplayed) {
    {
        Store store(file);
        store.SetInt("game_Coins", 500);
    }
    // Taken after closing, so this file alone holds the 500.
    const std::string before = ReadBytes(file);
    std::string log;
    {
        Store store(file);
        store.SetInt("game_Coins", 1500);
        store.Commit();
        log = ReadBytes(fs::path(file.string() + "-wal"));
    }
    // The files as a killed process leaves them: the commit only in the log.
    fs::remove(file);
    // WriteBytes overwrites in place, so without the removal above the tail of a longer file would
    // remain behind the older bytes.
    WriteBytes(file, before);
    WriteBytes(fs::path(file.string() + "-wal"), log);
    Log::Clear();
    Store store(file);
    // 500 here would mean that the log had been ignored or set aside as foreign.
    EXPECT_EQ(store.GetInt("game_Coins"), 1500);
    EXPECT_FALSE(Log::Contains("settings store"));
}

TEST_F(StoreFileTest, UnusableLocationGivesAStoreForThisRunOnly) {
    // An ordinary file stands where the folder should be, so nothing can be created below it,
    // whatever rights the process has.
    const fs::path plain = folder / "plain";
    WriteBytes(plain, "not a folder");
    Store store(plain / "settings.db");
    EXPECT_TRUE(Log::Contains("cannot be used"));
    store.SetInt("game_Coins", 500);
    store.Commit();
    store.Flush();
    EXPECT_EQ(store.GetInt("game_Coins"), 500);
    // Commits count as done within the run, so nothing is pending, yet WritesLost is true because
    // none of it reaches a file.
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(ReadBytes(plain), "not a folder");
    EXPECT_FALSE(store.Persistent());
    EXPECT_TRUE(store.WritesLost());
    EXPECT_FALSE(store.WriteProblem().empty());
}

}  // namespace
}  // namespace vantage
