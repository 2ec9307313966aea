#pragma once
// One bounded HTTP or HTTPS GET, safe to call from a background thread (it touches nothing
// shared). Only an answer of 200 whose body fits the limit is a success.
#include <cstddef>
#include <string>

namespace vantage {

struct HttpGetResult {
    bool ok = false;
    int status = 0;       // the HTTP status, 0 when no answer came
    std::string body;     // on success
    std::string error;    // why it failed
};

struct HttpGetLimits {
    /// Seconds allowed for connecting and for each wait on the server; the body must also have
    /// arrived within this time of the start.
    double timeoutSeconds = 5.0;
    size_t maxBodyBytes = 64 * 1024;
};

HttpGetResult HttpGet(const std::string& url, const HttpGetLimits& limits);

/// Splits "http(s)://host[:port][/path?query]"; false (with `error`) for anything else.
bool SplitHttpUrl(const std::string& url, std::string& schemeHostPort, std::string& path,
                  std::string& error);

}  // namespace vantage
