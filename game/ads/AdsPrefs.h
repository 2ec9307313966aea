#pragma once
// Settings-store access for the ad and remote-configuration components: reads give their
// default and writes are dropped (with a warning) when no store is open.
#include <string>

namespace AdsEngine::prefs {

int GetInt(const std::string& key, int defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue);
bool HasKey(const std::string& key);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Save();

}  // namespace AdsEngine::prefs
