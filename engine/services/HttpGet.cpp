/*
 * Checks an address, splits it into server and path, and makes one GET whose answer is gathered
 * piece by piece. HttpGet passes the address to SplitHttpUrl first, so nothing is sent for one
 * that is refused. The two receivers given to the client can stop the transfer early; they leave
 * the reason in local variables, and the chain of tests after the call turns it into one error
 * text.
 */
#include "engine/services/HttpGet.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace vantage {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool HasControlOrSpace(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace

bool SplitHttpUrl(const std::string& url, std::string& schemeHostPort, std::string& path,
                  std::string& error) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) {
        error = "the address has no scheme";
        return false;
    }
    const std::string scheme = Lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") {
        error = "only http and https addresses are used";
        return false;
    }
    if (HasControlOrSpace(url)) {
        error = "the address holds blanks or control characters";
        return false;
    }
    const size_t hostStart = sep + 3;
    const size_t pathStart = url.find_first_of("/?#", hostStart);
    const std::string host = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    if (host.empty()) {
        error = "the address has no host";
        return false;
    }
    if (host.find('@') != std::string::npos) {
        error = "the address has user info before its host";
        return false;
    }
    schemeHostPort = scheme + "://" + host;
    path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (const size_t hash = path.find('#'); hash != std::string::npos) path.erase(hash);
    if (path.empty() || path[0] != '/') path = "/" + path;
    return true;
}

HttpGetResult HttpGet(const std::string& url, const HttpGetLimits& limits) {
    HttpGetResult out;
    std::string base, path;
    if (!SplitHttpUrl(url, base, path, out.error)) return out;

    httplib::Client client(base);
    if (!client.is_valid()) {
        out.error = "the address cannot be used: " + base;
        return out;
    }
    // Split into whole seconds and microseconds: 2.5 gives 2 and 500000. The lower bound keeps a
    // zero or negative limit from becoming a zero timeout.
    const double t = std::max(0.001, limits.timeoutSeconds);
    const time_t sec = time_t(t);
    const time_t usec = time_t((t - double(sec)) * 1e6);
    client.set_connection_timeout(sec, usec);
    client.set_read_timeout(sec, usec);
    client.set_write_timeout(sec, usec);
    client.set_follow_location(false);
    client.set_keep_alive(false);

    const auto start = std::chrono::steady_clock::now();
    // The read timeout bounds a single wait, so a server sending a few bytes at a time could go on
    // far longer; the deadline is tested at each piece of the body.
    const auto deadline = start + std::chrono::duration<double>(t);
    bool tooBig = false, tooSlow = false;
    std::string body;
    auto result = client.Get(
        path, httplib::Headers{{"Accept", "application/json"}},
        [&](const httplib::Response& response) {
            out.status = response.status;
            return response.status == 200;
        },
        [&](const char* data, size_t length) {
            if (std::chrono::steady_clock::now() > deadline) {
                tooSlow = true;
                return false;
            }
            // Tested before appending, so `body` never outgrows the limit; exactly maxBodyBytes
            // still fits.
            if (body.size() + length > limits.maxBodyBytes) {
                tooBig = true;
                return false;
            }
            body.append(data, length);
            return true;
        });

    // A receiver that returns false makes the client report a cancelled request, so the flags and
    // the status are looked at before `result` to name the real cause.
    if (tooBig) {
        out.error = "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (tooSlow) {
        out.error = "the answer took longer than the timeout";
    } else if (out.status != 0 && out.status != 200) {
        out.error = "the server answered " + std::to_string(out.status);
    } else if (!result) {
        out.error = "no answer: " + httplib::to_string(result.error());
    } else if (result->status != 200) {
        out.status = result->status;
        out.error = "the server answered " + std::to_string(result->status);
    } else {
        out.ok = true;
        out.status = 200;
        out.body = std::move(body);
    }
    return out;
}

}  // namespace vantage
