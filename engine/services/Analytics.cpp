/*
 * Appends one JSON line per event, opening the file anew on each call and first moving a full file
 * aside.
 */
#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace vantage {

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // The same instant supplies both parts: 1700000000007 ms leaves 7, which is printed as
    // ".007Z".
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, int(ms));
    return out;
}

}  // namespace

std::string Analytics::FilePath() { return (DataFolder::Path() / "analytics.jsonl").string(); }

void Analytics::LogEvent(const std::string& name) {
    const std::string path = FilePath();
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so the ec test keeps a
    // first event from starting a rotation.
    if (std::filesystem::file_size(path, ec) >= kMaxFileBytes && !ec) {
        std::filesystem::rename(path, path + ".1", ec);
        // If the rename fails, the event is still appended to the full file.
        if (ec) Log::Warningf("the analytics file {} could not be rotated: {}", path, ec.message());
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << nlohmann::json{{"time", UtcNow()}, {"event", name}}.dump() << '\n';
    if (!out) Log::Warningf("the analytics event \"{}\" could not be written to {}", name, path);
}

}  // namespace vantage
