#include "engine/store/Store.h"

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

}  // namespace

struct Store::Impl {
    std::unique_ptr<StoreDatabase> db;  // null when no file could be used: the store then lives
                                        // in memory for this run
    std::map<std::string, Value> values;
    std::set<std::string> pending;
    std::vector<StoreDatabase::Change> changes;  // reused each commit
    bool reportedWriteFailure = false;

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
    db = StoreDatabase::Open(file, values, error);
    if (db) return;
    values.clear();
    if (error.damaged) {
        fs::path aside = MoveAside(file);
        if (!aside.empty()) {
            Log::Warningf("settings store {} is damaged ({}); moved it to {} and started a fresh store",
                          file.string(), error.text, aside.string());
            StoreOpenError again;
            db = StoreDatabase::Open(file, values, again);
            if (db) return;
            values.clear();
            error = again;
        }
    }
    Log::Warningf("settings store {} cannot be used ({}); settings will not be kept after this run",
                  file.string(), error.text);
}

Store::Store(const fs::path& file) : impl_(std::make_unique<Impl>()), file_(file), previous_(current) {
    impl_->Open(file);
    current = this;
}

Store::~Store() {
    Commit();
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
        return;
    }
    s.changes.clear();
    for (const std::string& key : s.pending) s.changes.push_back({&key, &s.values.at(key)});
    std::string error;
    if (s.db->Write(s.changes, error)) {
        s.pending.clear();
        s.reportedWriteFailure = false;
    } else if (!s.reportedWriteFailure) {
        // The writes stay pending and are tried again next frame; say so once, not every frame.
        Log::Warningf("settings store {}: commit failed ({}); will retry", file_.string(), error);
        s.reportedWriteFailure = true;
    }
}

void Store::Flush() {
    Commit();
    if (!impl_->db) return;
    std::string error;
    if (!impl_->db->Sync(error))
        Log::Warningf("settings store {}: flush could not sync ({})", file_.string(), error);
}

}  // namespace vantage
