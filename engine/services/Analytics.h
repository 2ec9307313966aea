#pragma once
// Named analytics events, appended as JSON lines {"time": ..., "event": ...} to analytics.jsonl
// in the data folder. Time is UTC, ISO 8601 with milliseconds.
#include <string>

namespace vantage {

class Analytics {
public:
    static void LogEvent(const std::string& name);
    static std::string FilePath();
};

}  // namespace vantage
