/*
 * Sends each line to memory, to stderr unless silenced, and to a file when one is attached, all
 * from one shared state. A single mutex is held for the whole of each operation, so lines from
 * several threads keep the same order in every place. Lines accumulate in memory until cleared.
 */
#include "engine/core/Log.h"

#include <fstream>

namespace vantage {
namespace {
struct LogState {
    std::mutex mutex;  // background fetches may log too
    std::vector<LogLine> lines;
    std::ofstream file;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, std::string(text)});
    // A string_view need not end in a NUL, so the length is passed explicitly.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << Prefix(level) << text << '\n';
        // Flushed per line so that a later crash does not lose it.
        s.file.flush();
    }
}

void Log::AttachFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Calling open on a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

std::vector<LogLine> Log::Lines() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::Contains(std::string_view needle) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.lines)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace vantage
