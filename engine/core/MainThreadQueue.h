#pragma once
// Background work hands its results back here; the runtime runs them at the start of a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace vantage {

class MainThreadQueue {
public:
    /// Safe from any thread.
    void Post(std::function<void()> task);
    /// Runs what was posted before this call, in order. Main thread only.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace vantage
