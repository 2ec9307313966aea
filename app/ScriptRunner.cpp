/*
 * Turns script text into a list of checked steps and then plays them in order. Parse reads the
 * file under a size limit and passes its text to ParseText, which looks up each line's first word
 * in commands_ and checks the argument count, so such a mistake is found before any step plays.
 * Commands must therefore be added before parsing. Run finds the handlers by name in the same map
 * and stops at the first step that does not hold.
 */
#include "app/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptSteps.h"

namespace vantage::app {

// A blank or comment line returns true with no words. '#' starts a comment only where a word would
// begin, so "a#b" stays one word, while a line of load "My Scene" # go gives "load" and "My
// Scene".
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. This form is also the only way to write an empty word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                word += line[i++];
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

ScriptRunner::ScriptRunner() { AddCoreSteps(*this); }

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    // A name added twice keeps the later command.
    commands_[name] = std::move(command);
}

bool ScriptRunner::Parse(const std::string& path, std::string& error) {
    // A device or a pipe (/dev/zero) would be read until memory runs out.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = path + ": not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Asking for one byte more than the limit shows an oversized file without trusting a reported
    // size: exactly 16 MiB passes, one byte more fills the buffer and is refused. A short read is
    // normal, and gcount gives the real length.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = path + ": larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        return false;
    }
    return ParseText(text, path, error);
}

bool ScriptRunner::ParseText(const std::string& text, const std::string& label, std::string& error) {
    label_ = label;
    // A false return leaves the steps ahead of the bad line in the list, so call Run only after a
    // true one.
    steps_.clear();
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so messages match the line numbers an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string why;
        if (!SplitScriptLine(line, words, why)) {
            error = label + ":" + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        if (words.empty()) continue;
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) {
            error = label + ":" + std::to_string(number) + ": unknown step \"" + words[0] + "\": " + line;
            return false;
        }
        const size_t n = words.size() - 1;
        if (n < it->second.minArgs || n > it->second.maxArgs) {
            error = label + ":" + std::to_string(number) + ": usage: " + it->second.usage + ": " + line;
            return false;
        }
        ScriptStep step;
        step.line = number;
        step.text = line;
        step.command = words[0];
        step.args.assign(words.begin() + 1, words.end());
        steps_.push_back(std::move(step));
    }
    return true;
}

int ScriptRunner::Run(Game& game) {
    for (const ScriptStep& step : steps_) {
        Outcome out = commands_.at(step.command).run(game, step);
        // Tested before the step's own outcome, because a wait cut short by bad content answers Ok
        // and leaves the report to this place. Bad content thus ends with 2 even when the step
        // also failed its check.
        if (!game.ContentFailure().empty()) {
            std::cerr << label_ << ":" << step.line << ": bad content: " << game.ContentFailure() << "\n";
            return 2;
        }
        if (out.kind == Outcome::BadStep) {
            std::cerr << label_ << ":" << step.line << ": " << out.message << ": " << step.text << "\n";
            return 2;
        }
        if (out.kind == Outcome::CheckFailed) {
            std::cerr << label_ << ":" << step.line << ": check failed: " << step.text << "\n  "
                      << out.message << "\n";
            return 1;
        }
    }
    std::cout << "script: " << steps_.size() << " steps, every check holds\n";
    return 0;
}

}  // namespace vantage::app
