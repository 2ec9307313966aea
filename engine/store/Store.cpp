#include "engine/store/Store.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

namespace vantage {
namespace {

Store* current = nullptr;

namespace fs = std::filesystem;

/// "<file>.damaged-<unix time>", with a counter only if that name is taken already.
fs::path DamagedName(const fs::path& file) {
    std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
    fs::path name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

/// Moves the file and SQLite's companion files aside, so the fresh store cannot pick up a stale
/// log, and the damaged copy stays openable as it was. Returns the new name, empty on failure.
fs::path MoveAside(const fs::path& file) {
    fs::path target = DamagedName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, target.string() + suffix, ec);
    }
    return target;
}

/// A log or index beside a missing or empty store file came from some other database: SQLite
/// would replay it into the new file.
void MoveAsideOrphanCompanions(const fs::path& file) {
    std::error_code ec;
    const bool mainUsable = fs::exists(file, ec) && fs::file_size(file, ec) > 0;
    if (mainUsable) return;
    const std::string base = DamagedName(file).string();
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(companion, ec) || fs::file_size(companion, ec) == 0) continue;
        fs::rename(companion, base + suffix, ec);
        Log::Warningf("settings store {}: moved the stray {} to {} (it has no store of its own)",
                      file.string(), companion.filename().string(), base + suffix);
    }
}

}  // namespace

struct Store::Impl {
    std::unique_ptr<StoreDatabase> db;  // null when no file could be used: the store then lives
                                        // in memory for this run
    std::map<std::string, Value> values;
    std::set<std::string> pending;
    std::vector<StoreDatabase::Change> changes;  // reused each commit
    std::string openProblem;   // why no file is used
    std::string commitError;   // of the last failed commit, while they fail
    int failedCommits = 0;
    bool dropped = false;      // writes a store without a file let go
    bool reportedLoss = false;
    fs::path damagedCopy;

    void Open(const fs::path& file);
    void Set(const std::string& key, Value value) {
        values[key] = std::move(value);
        pending.insert(key);
    }
    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }
};

void Store::Impl::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    StoreOpenError error;
    MoveAsideOrphanCompanions(file);
    db = StoreDatabase::Open(file, values, error);
    if (db) return;
    values.clear();
    if (error.damaged) {
        fs::path aside = MoveAside(file);
        if (!aside.empty()) {
            damagedCopy = aside;
            Log::Warningf("settings store {} is damaged ({}); moved it to {} and started a fresh store",
                          file.string(), error.text, aside.string());
            StoreOpenError again;
            db = StoreDatabase::Open(file, values, again);
            if (db) return;
            values.clear();
            error = again;
        }
    }
    openProblem = error.text;
    Log::Warningf("settings store {} cannot be used ({}); settings will not be kept after this run",
                  file.string(), error.text);
}

Store::Store(const fs::path& file) : impl_(std::make_unique<Impl>()), file_(file), previous_(current) {
    impl_->Open(file);
    current = this;
}

Store::~Store() {
    CommitBeforeExit();
    // Unlink from the chain of live stores, wherever this one sits in it.
    if (current == this) {
        current = previous_;
    } else {
        for (Store* s = current; s; s = s->previous_) {
            if (s->previous_ == this) {
                s->previous_ = previous_;
                break;
            }
        }
    }
}

Store* Store::Current() { return current; }

int32_t Store::GetInt(const std::string& key, int32_t defaultValue) const {
    return impl_->Read(key, defaultValue);
}
float Store::GetFloat(const std::string& key, float defaultValue) const {
    return impl_->Read(key, defaultValue);
}
std::string Store::GetString(const std::string& key, const std::string& defaultValue) const {
    return impl_->Read(key, defaultValue);
}
void Store::SetInt(const std::string& key, int32_t value) { impl_->Set(key, value); }
void Store::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }
void Store::SetString(const std::string& key, const std::string& value) { impl_->Set(key, value); }

int32_t Store::AddInt(const std::string& key, int32_t delta, int32_t absent) {
    const int64_t sum = int64_t(GetInt(key, absent)) + delta;
    const auto value = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    SetInt(key, value);
    return value;
}

bool Store::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

std::optional<Store::Value> Store::Get(const std::string& key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}

bool Store::HasPendingWrites() const { return !impl_->pending.empty(); }

void Store::Commit() {
    Impl& s = *impl_;
    if (s.pending.empty()) return;
    if (!s.db) {
        s.pending.clear();
        s.dropped = true;
        return;
    }
    s.changes.clear();
    for (const std::string& key : s.pending) s.changes.push_back({&key, &s.values.at(key)});
    std::string error;
    if (s.db->Write(s.changes, error)) {
        if (s.failedCommits > 0)
            Log::Messagef("settings store {}: commits work again; nothing was lost", file_.string());
        s.pending.clear();
        s.failedCommits = 0;
        s.commitError.clear();
        return;
    }
    // The writes stay pending and are tried again next frame; say so once, not every frame.
    if (s.failedCommits == 0)
        Log::Warningf("settings store {}: commit failed ({}); will retry every frame", file_.string(), error);
    ++s.failedCommits;
    s.commitError = error;
}

void Store::CommitBeforeExit() {
    if (!impl_->db || impl_->pending.empty()) return Commit();
    impl_->db->SetLockWait(2000);  // a second instance may hold the lock for a moment
    Commit();
    impl_->db->SetLockWait(0);
    if (!impl_->pending.empty() && !impl_->reportedLoss) {
        impl_->reportedLoss = true;  // once, though the game and the destructor both ask
        Log::Errorf("settings store {}: {} write(s) could not be saved ({})", file_.string(),
                    impl_->pending.size(), impl_->commitError);
    }
}

bool Store::Persistent() const { return impl_->db != nullptr; }

std::string Store::WriteProblem() const {
    if (!impl_->db) return impl_->openProblem;
    return impl_->failedCommits > 0 ? impl_->commitError : std::string();
}

int Store::FailedCommits() const { return impl_->failedCommits; }

bool Store::WritesLost() const { return impl_->dropped || (impl_->db && !impl_->pending.empty()); }

const fs::path& Store::DamagedCopy() const { return impl_->damagedCopy; }

void Store::Flush() {
    Commit();
    if (!impl_->db) return;
    std::string error;
    if (!impl_->db->Sync(error))
        Log::Warningf("settings store {}: flush could not sync ({})", file_.string(), error);
}

}  // namespace vantage
