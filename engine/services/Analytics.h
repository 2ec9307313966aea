#pragma once
// Named analytics events, appended as JSON lines {"time": ..., "event": ...} to analytics.jsonl
// in the data folder. Time is UTC, ISO 8601 with milliseconds. A file that has reached
// kMaxFileBytes becomes analytics.jsonl.1 (replacing the one before) and a new file is begun.
#include <cstdint>
#include <string>

namespace vantage {

class Analytics {
public:
    static constexpr uintmax_t kMaxFileBytes = 1u << 20;

    static void LogEvent(const std::string& name);
    static std::string FilePath();
};

}  // namespace vantage
