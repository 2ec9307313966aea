#include "engine/services/ads/AdDelivery.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vantage::ads {

namespace {

/// Waits in the main-thread queue, re-posting itself once a frame until it is due. The queue
/// and the clock belong to the runtime whose queue runs it, so both are alive when it runs.
struct PendingDelivery {
    MainThreadQueue* queue;
    const Clock* clock;
    double dueAt;
    std::weak_ptr<void> alive;
    std::shared_ptr<std::function<void()>> delivery;

    void operator()() const {
        if (alive.expired()) return;
        if (clock->unscaledTime + 1e-9 < dueAt) {
            queue->Post(*this);
            return;
        }
        (*delivery)();
    }
};

}  // namespace

void DeliverAfter(double realSeconds, std::weak_ptr<void> alive, std::function<void()> delivery) {
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        Log::Warning("an ad event was dropped: no runtime is running");
        return;
    }
    const Clock& clock = runtime->GetClock();
    runtime->Queue().Post(PendingDelivery{&runtime->Queue(), &clock,
                                          clock.unscaledTime + std::max(0.0, realSeconds),
                                          std::move(alive),
                                          std::make_shared<std::function<void()>>(std::move(delivery))});
}

}  // namespace vantage::ads
