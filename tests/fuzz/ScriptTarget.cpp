/*
 * Parses arbitrary bytes as script text through one runner reused by each call, ignoring whether
 * parsing succeeds.
 */
#include <string>

#include "app/ScriptRunner.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vantage::fuzz {

int Script(const uint8_t* data, size_t size) {
    static app::ScriptRunner runner;
    std::string error;
    runner.ParseText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play", error);
    return 0;
}

}  // namespace vantage::fuzz
