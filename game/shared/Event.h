#pragma once
// A broadcast list of (subscriber object, member operation) pairs.
//
//   EventHandler::enemyDeath.Subscribe(this, &GameManager::EnemyDied);    // in OnEnable
//   EventHandler::enemyDeath.Unsubscribe(this, &GameManager::EnemyDied);  // in OnDisable
//   EventHandler::enemyDeath.Raise();
//
// Rules:
// - Subscribe appends; the same pair may be subscribed several times and is then called once per
//   subscription.
// - Unsubscribe removes the last equal pair (same subscriber, same operation), or nothing.
// - Raise calls, synchronously and oldest subscription first, every pair the list held when that
//   raise began. Handlers may raise, subscribe and unsubscribe: a pair subscribed during a raise
//   is not called by it, and a pair unsubscribed during a raise that has not been reached yet is
//   still called by it (the raise works on its own snapshot).
//
// Lifetime contract: the list holds plain pointers. A subscriber must unsubscribe before it is
// destroyed; components do that in OnDisable, which the world runs before destruction. Destroy is
// deferred to the end of the frame, so a subscriber that a handler destroys is still alive for
// the rest of the raise.
//
// Main thread only; no locks.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

template <typename... Args>
class Event {
public:
    /// One subscription: a subscriber object and one of its operations taking Args.
    class Handler {
    public:
        Handler() = default;

        /// `subscriber` may be of a class derived from the operation's class.
        template <typename T, typename C>
            requires std::is_base_of_v<C, T>
        static Handler Of(T* subscriber, void (C::*operation)(Args...)) {
            static_assert(sizeof(operation) <= kOperationBytes,
                          "member operation pointers are larger on this compiler");
            assert(subscriber && operation);
            Handler h;
            C* target = subscriber;  // the operation's own class part of the object
            h.subscriber_ = target;
            std::memcpy(h.operation_.data(), &operation, sizeof(operation));
            h.invoke_ = &InvokeOn<C>;
            return h;
        }

        void operator()(Args... args) const { invoke_(*this, args...); }

        const void* Subscriber() const { return subscriber_; }

        /// Same subscriber and same operation. The operation is compared by the bytes of its
        /// member pointer, which name the function (or the virtual slot) and the this-adjustment.
        bool operator==(const Handler& other) const {
            return subscriber_ == other.subscriber_ && invoke_ == other.invoke_ &&
                   operation_ == other.operation_;
        }

    private:
        static constexpr std::size_t kOperationBytes = 2 * sizeof(void*);

        template <typename C>
        static void InvokeOn(const Handler& h, Args... args) {
            void (C::*operation)(Args...);
            std::memcpy(&operation, h.operation_.data(), sizeof(operation));
            (static_cast<C*>(h.subscriber_)->*operation)(args...);
        }

        void* subscriber_ = nullptr;
        // Zero-filled, so that pointers smaller than the buffer still compare by value.
        alignas(void*) std::array<unsigned char, kOperationBytes> operation_{};
        void (*invoke_)(const Handler&, Args...) = nullptr;
    };

    Event() = default;
    // The subscribers hold on to this very list; a copy would silently split them.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Handler& handler) { Writable().push_back(handler); }

    template <typename T, typename C>
        requires std::is_base_of_v<C, T>
    void Subscribe(T* subscriber, void (C::*operation)(Args...)) {
        Subscribe(Handler::Of(subscriber, operation));
    }

    /// Returns whether a pair was removed.
    bool Unsubscribe(const Handler& handler) {
        if (!handlers_) return false;
        const List& live = *handlers_;
        for (std::size_t i = live.size(); i-- > 0;) {
            if (live[i] == handler) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    template <typename T, typename C>
        requires std::is_base_of_v<C, T>
    bool Unsubscribe(T* subscriber, void (C::*operation)(Args...)) {
        return Unsubscribe(Handler::Of(subscriber, operation));
    }

    void Raise(Args... args) const {
        // Holding the list keeps it unchanged for this raise: a handler that subscribes or
        // unsubscribes makes Writable() copy it first.
        std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) h(args...);
    }

    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    /// Tests only: the game never clears a list, every subscriber unsubscribes itself.
    void ClearForTests() { handlers_.reset(); }

private:
    using List = std::vector<Handler>;

    // Copy-on-write: the live list is copied only while a raise still walks it.
    List& Writable() {
        if (!handlers_)
            handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
};
