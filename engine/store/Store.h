#pragma once
// The settings store: a persistent key-value store of 32-bit ints, 32-bit floats and strings
// under case-sensitive keys, on SQLite. One type per key: a write replaces value and type. A read
// of an absent key, or of a key holding another type, returns the default. Writes are visible at
// once and committed in one transaction at the end of the frame in which they happen; Flush
// commits at once and syncs.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/System.h"

namespace vantage {

class Store : public System {
public:
    using Value = std::variant<int32_t, float, std::string>;

    /// Opens (or creates) the store file. A file SQLite cannot open, whose integrity check fails,
    /// whose tables have another layout or whose log belongs to another database is moved aside
    /// (with its log) to "<file>.damaged-<time>" with a warning, and a fresh one is used.
    explicit Store(const std::filesystem::path& file);
    ~Store() override;  // commits what is pending

    /// The current store (the one most recently created and still alive), or nullptr.
    static Store* Current();

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Adds `delta` to the integer under `key` (`absent` when there is none), stopping at the
    /// limits of a 32-bit integer instead of wrapping; returns what is stored.
    int32_t AddInt(const std::string& key, int32_t delta, int32_t absent = 0);
    bool HasKey(const std::string& key) const;
    std::optional<Value> Get(const std::string& key) const;
    /// Commits and syncs now.
    void Flush();
    /// Commits the writes of this frame, if any (end of frame). Never waits for another
    /// process's lock: writes that cannot be committed stay pending for the next frame.
    void Commit();
    /// The last commit before the program ends: may wait a moment for a lock.
    void CommitBeforeExit();
    bool HasPendingWrites() const;

    /// False when no file could be used: the store then lives in memory for this run.
    bool Persistent() const;
    /// Why writes are not reaching the file: the open failure of a store that is not
    /// persistent, or the reason of the last failed commit while commits keep failing; "" when
    /// all is well.
    std::string WriteProblem() const;
    /// Commits that failed in a row (0 after one succeeds).
    int FailedCommits() const;
    /// True when some write is not in the file: still pending, or dropped by a store that is not
    /// persistent.
    bool WritesLost() const;
    /// Where this run moved a damaged store file; empty when none was.
    const std::filesystem::path& DamagedCopy() const;

    int Order() const override { return 1000; }
    void OnFrameCommitted() override { Commit(); }

    const std::filesystem::path& File() const { return file_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    Store* previous_;
};

}  // namespace vantage
