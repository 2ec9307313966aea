#pragma once
// Reads and writes of the settings store that a scene started without a store (tests, tools)
// survives: reads give the default, writes are dropped.
#include <cstdint>
#include <string>

#include "engine/store/Store.h"

namespace mission_prefs {

inline int32_t GetInt(const std::string& key, int32_t absent = 0) {
    const vantage::Store* store = vantage::Store::Current();
    return store ? store->GetInt(key, absent) : absent;
}
inline float GetFloat(const std::string& key, float absent = 0) {
    const vantage::Store* store = vantage::Store::Current();
    return store ? store->GetFloat(key, absent) : absent;
}
inline void SetInt(const std::string& key, int32_t value) {
    if (vantage::Store* store = vantage::Store::Current()) store->SetInt(key, value);
}
/// Coins and counters stop at the integer's limit rather than wrap.
inline void AddInt(const std::string& key, int32_t delta) {
    if (vantage::Store* store = vantage::Store::Current()) store->AddInt(key, delta);
}

}  // namespace mission_prefs
