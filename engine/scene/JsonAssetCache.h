#pragma once
// Assets parsed from JSON files and kept by their full path: each file is read and parsed once,
// until the cache is cleared. A file that cannot be read or parsed is not kept, so a later load
// tries again. T::FromJson(json, assetPath, error) parses one.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"

namespace vantage {

template <typename T>
class JsonAssetCache {
public:
    /// Null, with `error` set, when the file cannot be read or parsed.
    std::shared_ptr<const T> Load(const std::string& assetPath, std::string& error) {
        const std::string key = Assets::Path(assetPath).string();
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        nlohmann::json j;
        if (std::string err = Assets::LoadJson(assetPath, j); !err.empty()) {
            error = err;
            return nullptr;
        }
        std::shared_ptr<const T> parsed = T::FromJson(j, assetPath, error);
        if (parsed) cache_[key] = parsed;
        return parsed;
    }
    void Clear() { cache_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const T>> cache_;
};

}  // namespace vantage
