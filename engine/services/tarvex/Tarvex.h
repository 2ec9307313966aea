#pragma once
// The second ad network's library ("Tarvex"), our own: started with a configuration; banner,
// interstitial and rewarded ads for slot identifiers. Every answer comes later on the main
// thread, never within the call; loads take the configured latency and fail when the network
// is offline or was never started (see AdSettings).
#include <functional>
#include <string>

#include "engine/services/ads/AdEvent.h"

namespace vantage::tarvex {

using ads::AdEvent;
using ads::EventArgs;

inline constexpr const char* kVersion = "4.6.0.2";

/// Error codes.
enum ErrorCode {
    kNetworkUnavailable = 1001,
    kNotStarted = 1002,
    kMissingIdentifier = 1003,
    kRewardNotEarned = 2001,
};

/// -1 in the three consent settings means "not specified".
struct Configuration {
    std::string appId;
    bool debug = false;
    int childDirected = -1;
    int gdprConsent = -1;
    int doNotSell = -1;
};

struct InitResult {
    bool success = false;
    int code = 0;
    std::string message;
};

/// Carries an integer code and a message: failed loads, failed rewards.
struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    int amount = 0;
    std::string name;
};

class Tarvex {
public:
    /// Starts the library; OnInitFinished follows after the latency.
    static void Start(const Configuration& configuration);
    /// True once a start has finished successfully.
    static bool IsInitSuccessfully();
    /// Raised when a start has finished, successfully or not.
    static AdEvent<InitResult>& OnInitFinished();
    static const Configuration& CurrentConfiguration();
    /// Forgets the start, its subscribers and the answers still to come (tests; a restart).
    static void Reset();

    /// Why a load would fail now, if it would (for the ad classes).
    static bool LoadProblem(const std::string& slotId, AdError& error);
};

}  // namespace vantage::tarvex
