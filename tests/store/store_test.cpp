// Settings store semantics: read-with-default, one type per key, frame commits, persistence.
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "tests/store/StoreTestFolder.h"
#include "tests/common/CaseName.h"

namespace vantage {
namespace {

using StoreTest = testing::StoreTestFolder;

// A key without a value gives the caller's default, or zero or an empty string when none is
// passed. Reading must not create the key: nothing is pending afterwards.
TEST_F(StoreTest, FreshStoreReadsTheDefaults) {
    Store store(file);
    EXPECT_EQ(store.GetInt("game_Init"), 0);
    EXPECT_EQ(store.GetInt("Adsettings", 7), 7);
    EXPECT_EQ(store.GetFloat("gameSound"), 0.0f);
    EXPECT_EQ(store.GetFloat("gameMusic", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("playerName"), "");
    EXPECT_EQ(store.GetString("ad_priority", "1"), "1");
    EXPECT_FALSE(store.HasKey("remote_values"));
    EXPECT_FALSE(store.Get("remote_values").has_value());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_FALSE(Log::Contains("settings store"));  // a fresh file is not a damaged one
}

TEST_F(StoreTest, WritesAreVisibleAtOnceAndCommittedAtFrameEnd) {
    Store store(file);
    store.SetInt("game_Coins", 500);
    EXPECT_EQ(store.GetInt("game_Coins"), 500);
    EXPECT_TRUE(store.HasKey("game_Coins"));
    EXPECT_TRUE(store.HasPendingWrites());
    {
        // Opened while the write is still pending and closed again before the commit. The check
        // after the commit uses a new Store, so its answer does not rest on anything this one has
        // read.
        Store other(file);  // another connection sees only committed frames
        EXPECT_FALSE(other.HasKey("game_Coins"));
    }
    store.OnFrameCommitted();
    EXPECT_FALSE(store.HasPendingWrites());
    Store other(file);
    EXPECT_EQ(other.GetInt("game_Coins"), 500);
}

TEST_F(StoreTest, FlushCommitsAtOnce) {
    Store store(file);
    store.SetString("ad_priority", "2");
    store.Flush();
    EXPECT_FALSE(store.HasPendingWrites());
    Store other(file);
    EXPECT_EQ(other.GetString("ad_priority", "1"), "2");
    // Flush also syncs, and a failure to do so shows up in the log rather than in
    // HasPendingWrites.
    EXPECT_FALSE(Log::Contains("flush could not sync"));
}

TEST_F(StoreTest, ClosingCommitsWhatIsPending) {
    {
        // No commit is called in this block, so the value can reach the file through the
        // destructor alone.
        Store store(file);
        store.SetInt("unlock_Level", 6);
    }
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("unlock_Level"), 6);
}

// A key holds one type; reading it as another type gives the caller's default, before and after
// the value went through the file.
struct TypeCase {
    const char* name;
    std::function<void(Store&)> write;
    // The three expected reads. One is the written value, for the type last stored; the other two
    // are the defaults that the check passes in: -3, 9.5f and "dflt". For SetInt("k", 5) that
    // gives 5, 9.5f, "dflt".
    int32_t asInt;
    float asFloat;
    std::string asString;
};
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }


class StoreTypeTest : public testing::StoreTestFolder,
                      public ::testing::WithParamInterface<TypeCase> {};

TEST_P(StoreTypeTest, ReadAsAnotherTypeGivesTheDefault) {
    const TypeCase& c = GetParam();
    // Run on the store that did the writing and again on a reopened one, so the type has to
    // survive in the file and not just in memory. HasKey stays true even where a read falls back
    // to its default.
    auto check = [&](const Store& store) {
        EXPECT_EQ(store.GetInt("k", -3), c.asInt);
        EXPECT_EQ(store.GetFloat("k", 9.5f), c.asFloat);
        EXPECT_EQ(store.GetString("k", "dflt"), c.asString);
        EXPECT_TRUE(store.HasKey("k"));
    };
    {
        Store store(file);
        c.write(store);
        check(store);
    }
    Store reopened(file);
    check(reopened);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StoreTypeTest,
    ::testing::Values(
        TypeCase{"Int", [](Store& s) { s.SetInt("k", 5); }, 5, 9.5f, "dflt"},
        TypeCase{"Float", [](Store& s) { s.SetFloat("k", 0.75f); }, -3, 0.75f, "dflt"},
        TypeCase{"NumericString", [](Store& s) { s.SetString("k", "12"); }, -3, 9.5f, "12"},
        TypeCase{"IntOverwrittenByString",
                 [](Store& s) {
                     // Both writes fall in one frame: the later one must replace the pending value
                     // together with its type.
                     s.SetInt("k", 1);
                     s.SetString("k", "x");
                 },
                 -3, 9.5f, "x"},
        TypeCase{"StringOverwrittenByFloatInALaterFrame",
                 [](Store& s) {
                     // The commit puts the string in the file first, so the later write has to
                     // change the type of a key that is already stored.
                     s.SetString("k", "x");
                     s.Commit();
                     s.SetFloat("k", 0.25f);
                 },
                 -3, 0.25f, "dflt"},
        TypeCase{"FloatOverwrittenByIntInALaterFrame",
                 [](Store& s) {
                     // 1.0f and 1 are equal as numbers. A store that skipped writes of an equal
                     // value without comparing types would keep the float, and GetInt would give
                     // -3.
                     s.SetFloat("k", 1.0f);
                     s.Commit();
                     s.SetInt("k", 1);
                 },
                 1, 9.5f, "dflt"}),
    vantage::test::CaseName());

TEST_F(StoreTest, ValuesSurviveReopeningExactly) {
    const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // 0.1f has no exact binary form, and -0.0f compares equal to 0.0f, so the check below compares
    // bit patterns instead of using ==.
    const std::vector<float> floats = {0.75f, 0.1f, -0.0f, 1.0f, 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // The explicit length 10 keeps the NUL and the text after it; built from the bare literal, the
    // string would end after "nul".
    const std::vector<std::string> strings = {"", "Player One", "Ünïcødé ключ 名前",
                                              std::string("nul\0inside", 10),
                                              std::string(100000, 'x')};
    {
        Store store(file);
        for (size_t i = 0; i < ints.size(); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i)
            store.SetString("string" + std::to_string(i), strings[i]);
        // SQLite turns a NaN double into NULL when it is bound, so this value cannot travel as an
        // ordinary number. It is checked with isnan because NaN is not equal to itself.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    Store store(file);
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        // The default 42 is not among the written values, so a lost key or a changed type cannot
        // pass for a match.
        float read = store.GetFloat("float" + std::to_string(i), 42.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i]))
            << "wrote " << floats[i] << ", read " << read;
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store.GetString("string" + std::to_string(i), "dflt"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

TEST_F(StoreTest, AddingStopsAtTheLimitsOfAnInteger) {
    Store store(file);
    struct Case {
        // The sum is clamped, not wrapped: 2147483000 + 1000 would be 2147484000 and stops at
        // 2147483647, and -2147483647 - 10 stops at -2147483648. That lowest value is written as a
        // subtraction because 2147483648 does not fit in an int.
        int32_t start, delta, want;
    } cases[] = {{500, 600, 1100},
                 {2147483647, 600, 2147483647},
                 {2147483000, 1000, 2147483647},
                 {-2147483647, -10, -2147483647 - 1},
                 {10, -20, -10}};
    for (const Case& c : cases) {
        store.SetInt("game_Coins", c.start);
        EXPECT_EQ(store.AddInt("game_Coins", c.delta), c.want) << c.start << " + " << c.delta;
        // AddInt must store the clamped sum as well as return it.
        EXPECT_EQ(store.GetInt("game_Coins"), c.want);
    }
    EXPECT_EQ(store.AddInt("zombieCounter", 2, 10), 12) << "an absent key starts from its absent value";
}

TEST_F(StoreTest, EmptyStringIsAValueNotAnAbsence) {
    {
        Store store(file);
        store.SetString("ad_priority", "");
    }
    Store store(file);
    EXPECT_TRUE(store.HasKey("ad_priority"));
    // The default "1" differs from the stored text, so a store that took an empty string for a
    // missing key would fail here.
    EXPECT_EQ(store.GetString("ad_priority", "1"), "");
}

TEST_F(StoreTest, KeysAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "key",
        "Key",
        "KEY",
        "",
        " key ",
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE settings; --",
        "k\" OR 1=1 --",
        "%_*?",
        "ключ",
        std::string("a\0b", 3),
    };
    {
        Store store(file);
        // Each key gets its own number, so two keys treated as one would show. If case were
        // ignored, "Key" would overwrite "key", which would then read 101 or more instead of 100.
        for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], int32_t(i) + 100);
    }
    Store store(file);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i]), int32_t(i) + 100) << i;
    EXPECT_FALSE(store.HasKey("a"));  // the NUL key is not cut short
    store.SetInt("after", 1);         // the table is still there
    // Committing sends the write through to the table, which a key run as SQL would have dropped.
    store.Commit();
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST_F(StoreTest, CurrentIsTheNewestLiveStore) {
    EXPECT_EQ(Store::Current(), nullptr);
    auto first = std::make_unique<Store>(folder / "a.db");
    EXPECT_EQ(Store::Current(), first.get());
    auto second = std::make_unique<Store>(folder / "b.db");
    auto third = std::make_unique<Store>(folder / "c.db");
    EXPECT_EQ(Store::Current(), third.get());
    // Removing a store from the middle must not disturb the newest one, and must not leave the
    // dead store to be found later: once the third goes, Current falls back to the first.
    second.reset();  // out of order
    EXPECT_EQ(Store::Current(), third.get());
    third.reset();
    EXPECT_EQ(Store::Current(), first.get());
    first.reset();
    EXPECT_EQ(Store::Current(), nullptr);
}

}  // namespace
}  // namespace vantage
