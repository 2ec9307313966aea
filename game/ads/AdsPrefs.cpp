/*
 * Forwards reads and writes to whichever settings store is current at the moment of the call. No
 * store pointer is kept between calls, so a store opened later is picked up by the next one. Reads
 * fall back silently; the setters go through Open, which warns.
 */
#include "game/ads/AdsPrefs.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace AdsEngine::prefs {

namespace {
vantage::Store* Open(const std::string& key) {
    vantage::Store* store = vantage::Store::Current();
    if (!store) vantage::Log::Warningf("no settings store is open; \"{}\" is not kept", key);
    return store;
}
}  // namespace

int GetInt(const std::string& key, int defaultValue) {
    vantage::Store* s = vantage::Store::Current();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    vantage::Store* s = vantage::Store::Current();
    return s ? s->GetString(key, defaultValue) : defaultValue;
}

// False covers both a missing key and no open store.
bool HasKey(const std::string& key) {
    vantage::Store* s = vantage::Store::Current();
    return s && s->HasKey(key);
}

void SetInt(const std::string& key, int value) {
    if (vantage::Store* s = Open(key)) s->SetInt(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    if (vantage::Store* s = Open(key)) s->SetString(key, value);
}

// Silent without a store, as the setters have already warned about each dropped write.
void Save() {
    if (vantage::Store* s = vantage::Store::Current()) s->Flush();
}

}  // namespace AdsEngine::prefs
