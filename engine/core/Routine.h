#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);       // scaled time: stretches in slow motion, stops at 0
//       co_await WaitRealSeconds(1.0f);   // real time: runs on while the game is paused
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();           // runs another routine to its end, then goes on
//   }
//   handle = StartRoutine(Blink());
//
// A wait of 0 (or less) resumes on the next frame, never in the frame that asked for it.
//
// An exception that leaves a routine ends it as Failed and is logged with the owner and the
// routine's name; a routine awaiting it sees the exception at its co_await, so it fails in turn
// unless it catches it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/BlockPool.h"

namespace vantage {

class Scheduler;
class Component;

// Constructors rather than aggregates, so WaitSeconds(t) compiles where parenthesised
// aggregate initialisation is not yet supported.
struct WaitSeconds {
    WaitSeconds(float s) : seconds(s) {}
    float seconds;  // seconds of scaled time
};
struct WaitRealSeconds {
    WaitRealSeconds(float s) : seconds(s) {}
    float seconds;  // seconds of real (unscaled) time
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // checked once a frame
};

enum class RoutineStatus { Running, Finished, Stopped, Failed };

namespace detail {
enum class WaitKind { None, Scaled, Real, Frame, Until };

/// Shared by a top-level routine and the routines it awaits.
struct RoutineState {
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* state) noexcept { block_pool::Free(state); }

    uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost suspended frame
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    int64_t askedInFrame = 0;
    std::function<bool()> until;
    RoutineStatus status = RoutineStatus::Running;
    bool resuming = false;       // inside resume(): may not be destroyed now
    bool stopRequested = false;  // stop asked for while resuming
    std::exception_ptr error;    // what left the outermost routine
    const char* failedIn = "";   // the routine the exception was thrown in
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// The routine's function, for messages ("Patrol"); its owner names the class.
        explicit promise_type(const char* function = __builtin_FUNCTION()) : name(function) {}

        // Routines start and end all through play (a patrol's pause, a reload): their frames
        // come from the block pool, not the heap.
        static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
        static void operator delete(void* frame) noexcept { block_pool::Free(frame); }

        const char* name;
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;     // what left this routine, for the one awaiting it
        const char* failedIn = "";
        std::exception_ptr childError;  // what an awaited routine threw here
        const char* childFailedIn = "";

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto cont = h.promise().continuation;
                return cont ? cont : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            detail::RoutineState* state;
            detail::WaitKind kind;
            double amount;
            std::function<bool()> until;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitSeconds w) {
            return {state, detail::WaitKind::Scaled, double(w.seconds), {}};
        }
        WaitAwaiter await_transform(WaitRealSeconds w) {
            return {state, detail::WaitKind::Real, double(w.seconds), {}};
        }
        WaitAwaiter await_transform(NextFrame) { return {state, detail::WaitKind::Frame, 0, {}}; }
        WaitAwaiter await_transform(WaitUntil w) {
            return {state, detail::WaitKind::Until, 0, std::move(w.condition)};
        }

        struct ChildAwaiter {
            std::coroutine_handle<promise_type> child;
            promise_type* parent;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parentFrame) {
                child.promise().state = parent->state;
                child.promise().continuation = parentFrame;
                return child;
            }
            /// Passes on what the awaited routine threw.
            void await_resume() const;
        };
        ChildAwaiter await_transform(Routine&& r) { return {r.handle_, this}; }
        ChildAwaiter await_transform(Routine& r) { return {r.handle_, this}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    explicit operator bool() const { return bool(handle_); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    std::coroutine_handle<promise_type> handle_;
};

/// Names a started routine; empty when the start was refused. Asking about a routine that has
/// ended (or whose scheduler is gone) is safe.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool Empty() const { return id_ == 0; }
    /// Running (it may be waiting), Finished (returned), Stopped (stopped, or refused), or Failed
    /// (an exception left it).
    RoutineStatus Status() const;
    bool IsRunning() const { return Status() == RoutineStatus::Running; }
    void Reset() { id_ = 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace vantage
