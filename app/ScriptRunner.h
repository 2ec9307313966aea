#pragma once
// Plays a script of steps against the running game (see docs/scripts.md for the language).
// Exit codes: 0 when every check holds, 1 at the first failed check, 2 for a bad script or bad
// content.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantage::app {

class Game;

struct ScriptStep {
    int line = 0;
    std::string text;               // the line as written, for messages
    std::string command;
    std::vector<std::string> args;  // quotes removed
};

/// Splits a line into words; "double quoted" words may hold spaces and \" escapes. False with a
/// reason for an unclosed quote.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

class ScriptRunner {
public:
    /// Largest script file read.
    static constexpr size_t kMaxScriptBytes = 16u << 20;

    ScriptRunner();
    /// Reads and checks every line (command names and argument counts). False with "file:line:
    /// reason" for the first bad line, or "file: reason" for a file that is not a regular file
    /// of at most kMaxScriptBytes. A leading UTF-8 byte-order mark is skipped.
    bool Parse(const std::string& path, std::string& error);
    bool ParseText(const std::string& text, const std::string& label, std::string& error);
    int Run(Game& game);
    const std::vector<ScriptStep>& Steps() const { return steps_; }

    /// What a step returns: empty when it held; else what was found.
    struct Outcome {
        enum Kind { Ok, CheckFailed, BadStep } kind = Ok;
        std::string message;
    };
    using Handler = std::function<Outcome(Game&, const ScriptStep&)>;
    struct Command {
        size_t minArgs;
        size_t maxArgs;
        std::string usage;
        Handler run;
    };
    /// Modules with their own steps (widgets, input, the kit) add them here.
    void AddCommand(const std::string& name, Command command);

private:
    std::map<std::string, Command> commands_;
    std::vector<ScriptStep> steps_;
    std::string label_;
};

}  // namespace vantage::app
