#pragma once
// The runtime's log: message, warning and error lines. Each line goes to stderr, to
// vantage.log in the data folder once a file is attached, and to an in-memory list that tests
// and scripts read back.
#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vantage {

enum class LogLevel { Message, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Message(std::string_view text) { Write(LogLevel::Message, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Messagef(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Message, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    /// Appends every later line to this file (the data folder's vantage.log). Empty detaches.
    static void AttachFile(const std::string& path);
    /// Lines written since start or since the last Clear, oldest first.
    static std::vector<LogLine> Lines();
    /// True when some line since the last Clear contains `needle`.
    static bool Contains(std::string_view needle);
    static void Clear();
    /// Quiet stops the stderr copy (tests that provoke many warnings).
    static void SetEchoToStderr(bool echo);
};

}  // namespace vantage
