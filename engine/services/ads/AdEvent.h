#pragma once
// An ad object's event: handlers subscribed in order, removed by the id Subscribe gave.
// A raise calls the handlers subscribed at that moment, in order, skipping any unsubscribed
// meanwhile, and stops as soon as the ad object is gone (a handler may destroy its sender).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantage::ads {

/// The event data of events that carry none.
struct EventArgs {};

template <typename Args = EventArgs>
class AdEvent {
public:
    using Handler = std::function<void(const Args&)>;

    int Subscribe(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    size_t HandlerCount() const { return handlers_.size(); }

    /// `alive` belongs to the object that owns this event.
    void Raise(const std::weak_ptr<void>& alive, const Args& args) const {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            if (alive.expired()) return;
            if (!Subscribed(id)) continue;
            handler(args);
        }
    }

private:
    bool Subscribed(int id) const {
        for (const auto& h : handlers_)
            if (h.first == id) return true;
        return false;
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace vantage::ads
