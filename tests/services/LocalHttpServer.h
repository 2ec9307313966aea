#pragma once
// A small HTTP server on 127.0.0.1 (a free port) for tests of the remote configuration. It
// answers every GET with what the test set, counts the requests, and can hold an answer back
// (a slow server) until it is stopped.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vantage::testing {

class LocalHttpServer {
public:
    LocalHttpServer() {
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            std::unique_lock lock(mutex_);
            if (delay_.count() > 0) released_.wait_for(lock, delay_, [this] { return stopping_; });
            res.status = status_;
            res.set_content(body_, contentType_);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() { Stop(); }

    /// Stops answering; the port is closed afterwards.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Serve(int status, std::string body, std::string contentType = "application/json") {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        contentType_ = std::move(contentType);
    }
    /// Each answer waits this long first (or until Stop).
    void Delay(std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        delay_ = delay;
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/config.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Hits() const { return hits_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    int status_ = 200;
    std::string body_ = "{}";
    std::string contentType_ = "application/json";
    std::chrono::milliseconds delay_{0};
};

}  // namespace vantage::testing
