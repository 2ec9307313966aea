#pragma once
// The main ad network's library, our own: start-up with a completion callback, a request
// builder with text extras, interstitials and banner views. Every answer (start-up, load,
// opening, closing) comes later on the main thread, never within the call; loads take the
// configured latency and fail when the network is offline (see AdSettings).
#include <functional>
#include <map>
#include <string>

#include "engine/services/ads/AdEvent.h"

namespace vantage::mainads {

using ads::AdEvent;
using ads::EventArgs;

/// Error codes of failed loads.
enum AdErrorCode { kInternalError = 0, kInvalidRequest = 1, kNetworkError = 2, kNoFill = 3 };

class AdError {
public:
    AdError() = default;
    AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }

private:
    int code_ = 0;
    std::string message_;
};

/// The data of a failed load.
struct AdFailedToLoadEventArgs {
    AdError LoadAdError;
};

struct InitializationStatus {
    bool ready = false;
    std::string description;
};

class MobileAds {
public:
    /// Starts the network. `onComplete` runs on the main thread after the latency, for every
    /// call; offline it still runs, reporting not ready.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static bool IsInitialized();
    /// Forgets the start and drops callbacks still to come (tests; a restart of the services).
    static void Reset();
};

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(const std::string& key, const std::string& value) {
            extras_[key] = value;
            return *this;
        }
        AdRequest Build() const { return AdRequest(extras_); }

    private:
        std::map<std::string, std::string> extras_;
    };

    AdRequest() = default;
    const std::map<std::string, std::string>& Extras() const { return extras_; }
    /// The extra under `key`, or "" when there is none.
    std::string Extra(const std::string& key) const {
        auto it = extras_.find(key);
        return it == extras_.end() ? std::string() : it->second;
    }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}
    std::map<std::string, std::string> extras_;
};

}  // namespace vantage::mainads
