/*
 * Passes exceptions up a chain of awaiting routines and records in their shared state what the
 * innermost one waits for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace vantage {

void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    // An awaited routine's exception passing through keeps the name of where it was thrown.
    failedIn = childError && error == childError ? childFailedIn : name;
    // Only the outermost routine, having no continuation, reports to the shared state; an awaited
    // one leaves its error for the parent, which may catch it.
    if (!continuation && state && !state->error) {
        state->error = error;
        state->failedIn = failedIn;
    }
}

void Routine::promise_type::ChildAwaiter::await_resume() const {
    if (!child || !child.promise().error) return;
    parent->childError = child.promise().error;
    parent->childFailedIn = child.promise().failedIn;
    std::rethrow_exception(parent->childError);
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    const Clock& clock = Runtime::Get().GetClock();
    state->leaf = h;
    state->wait = kind;
    state->askedInFrame = clock.frameCount;
    state->until = std::move(until);
    // The wake time is absolute on the chosen clock: a 0.5 s wait asked for at time 10 gives 10.5.
    if (kind == detail::WaitKind::Scaled) state->wakeAt = clock.time + amount;
    if (kind == detail::WaitKind::Real) state->wakeAt = clock.unscaledTime + amount;
}

RoutineStatus RoutineHandle::Status() const {
    if (id_ == 0) return RoutineStatus::Stopped;
    Scheduler* s = Scheduler::Current();
    return s ? s->Status(id_) : RoutineStatus::Stopped;
}

}  // namespace vantage
