#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace vantage {

void Routine::promise_type::unhandled_exception() {
    if (state && !state->error) state->error = std::current_exception();
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    const Clock& clock = Runtime::Get().GetClock();
    state->leaf = h;
    state->wait = kind;
    state->askedInFrame = clock.frameCount;
    state->until = std::move(until);
    if (kind == detail::WaitKind::Scaled) state->wakeAt = clock.time + amount;
    if (kind == detail::WaitKind::Real) state->wakeAt = clock.unscaledTime + amount;
}

RoutineStatus RoutineHandle::Status() const {
    if (id_ == 0) return RoutineStatus::Stopped;
    Scheduler* s = Scheduler::Current();
    return s ? s->Status(id_) : RoutineStatus::Stopped;
}

}  // namespace vantage
