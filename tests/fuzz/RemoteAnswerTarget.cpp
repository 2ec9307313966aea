#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vantage::fuzz {

int RemoteAnswer(const uint8_t* data, size_t size) {
    Log::SetEchoToStderr(false);
    nlohmann::json values;
    std::string error;
    if (!RemoteConfigClient::ReadAnswer(std::string_view(reinterpret_cast<const char*>(data), size), values, error))
        return 0;
    // What the game reads of every value, and what the cache writes of them.
    for (const auto& [key, value] : values.items()) {
        const RemoteConfigValue v(value, ValueSource::Remote);
        (void)v.AsString();
        (void)v.AsBool();
    }
    (void)values.dump();
    return 0;
}

}  // namespace vantage::fuzz
