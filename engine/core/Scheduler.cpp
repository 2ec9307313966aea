/*
 * Keeps two lists, suspended coroutines and delayed calls, and advances both against the frame
 * clock. Start runs a routine at once up to its first wait; from then on Tick asks Due about it
 * and lets Resume continue it. Endings go through Finish, which destroys the coroutine and records
 * the outcome that Status reads later. Neither stopping nor cancelling erases a list entry: Tick
 * does that after its loops, so routines and calls may do both while it runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace vantage {

namespace {
// Frame times are floats summed into doubles: forgive the rounding so a 1 s wait at 0.1 s frames
// ends on the tenth frame, not the eleventh.
constexpr double kEpsilon = 1e-6;
// Recording one ending more than this drops the oldest 2048, so 4097 entries become 2049.
constexpr size_t kEndedMemory = 4096;
}  // namespace

// Null when there is no current runtime, so callers test the result.
Scheduler* Scheduler::Current() {
    Runtime* r = Runtime::Current();
    return r ? &r->GetScheduler() : nullptr;
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
    ended_.reserve(kEndedMemory + 1);  // filled by play, then halved: never grown at play time
}

// Finish has already destroyed the frames of ended routines; the running ones are left to destroy
// here.
Scheduler::~Scheduler() {
    for (auto& s : routines_)
        if (s->status == RoutineStatus::Running && s->root) s->root.destroy();
}

// An empty routine gives an empty handle. The state is registered before its first Resume, so code
// in that first run can already find or stop the routine by id.
RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<detail::RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    detail::RoutineState& s = *state;
    routines_.push_back(std::move(state));
    const uint64_t id = s.id;
    Resume(s);
    return RoutineHandle(id);
}

void Scheduler::Resume(detail::RoutineState& s) {
    s.resuming = true;
    // The old wait must not fire twice. A routine that suspends without setting a new wait stays
    // at None, which Due never reports as over.
    s.wait = detail::WaitKind::None;
    // Execution continues in the leaf, yet the routine as a whole ends only when the root is done.
    auto leaf = s.leaf;
    leaf.resume();
    // Has to be cleared before the calls to Finish below, which would otherwise just note a stop
    // request and return.
    s.resuming = false;
    // The order of these tests decides the outcome: a routine that was asked to stop but then
    // threw or ran to its end counts as Failed or Finished, not Stopped.
    if (s.error) {
        ReportFailure(s);
        Finish(s, RoutineStatus::Failed);
    } else if (s.root.done())
        Finish(s, RoutineStatus::Finished);
    else if (s.stopRequested)
        Finish(s, RoutineStatus::Stopped);
}

namespace {
// The registered type name, else the class's own.
std::string OwnerLabel(const Component* owner) {
    if (!owner) return "no owner";
    std::string type = owner->TypeName();
    if (type.empty()) {
        int status = 0;
        // The demangler allocates its result with malloc, hence the free once the text is copied;
        // on failure the raw type name is used.
        char* demangled = abi::__cxa_demangle(typeid(*owner).name(), nullptr, nullptr, &status);
        type = status == 0 && demangled ? demangled : typeid(*owner).name();
        std::free(demangled);
    }
    return fmt::format("{} on \"{}\"", type, owner->gameObject().Path());
}
}  // namespace

void Scheduler::ReportFailure(const detail::RoutineState& s) const {
    std::string what = "an exception that is not a std::exception";
    // A stored exception can only be read by throwing it again. Types outside std::exception keep
    // the text set above.
    try {
        std::rethrow_exception(s.error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Errorf("routine {} of {} failed: {}", s.failedIn, OwnerLabel(s.owner), what);
}

void Scheduler::Finish(detail::RoutineState& s, RoutineStatus status) {
    if (s.status != RoutineStatus::Running) return;
    // A coroutine cannot be destroyed while it executes, so a stop from inside its own run is
    // noted here and carried out by Resume once control returns.
    if (s.resuming) {
        s.stopRequested = true;
        return;
    }
    // Set before destroy(), whose destructors may try to stop this same routine: that call then
    // returns at the first test.
    s.status = status;
    if (s.root) s.root.destroy();
    s.root = {};
    s.leaf = {};
    s.until = nullptr;
    ended_.emplace_back(s.id, status);
    if (ended_.size() > kEndedMemory) ended_.erase(ended_.begin(), ended_.begin() + kEndedMemory / 2);
}

void Scheduler::Stop(uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id) {
            Finish(*s, RoutineStatus::Stopped);
            return;
        }
}

void Scheduler::StopAll(const Component* owner) {
    // Loops by index because destroying a frame runs destructors, and one that starts a routine
    // would grow the vector.
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) Finish(*routines_[i], RoutineStatus::Stopped);
}

RoutineStatus Scheduler::Status(uint64_t id) const {
    for (const auto& s : routines_)
        if (s->id == id) return s->status;
    // Searched from the newest ending back. An id found in neither list reports Stopped.
    for (auto it = ended_.rbegin(); it != ended_.rend(); ++it)
        if (it->first == id) return it->second;
    return RoutineStatus::Stopped;
}

size_t Scheduler::RunningCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(),
                                [](const auto& s) { return s->status == RoutineStatus::Running; }));
}

bool Scheduler::Due(const detail::RoutineState& s) const {
    if (s.askedInFrame >= clock_.frameCount) return false;  // never in the frame that asked
    switch (s.wait) {
        case detail::WaitKind::Scaled: return clock_.time + kEpsilon >= s.wakeAt;
        case detail::WaitKind::Real: return clock_.unscaledTime + kEpsilon >= s.wakeAt;
        case detail::WaitKind::Frame: return true;
        // An empty condition counts as met.
        case detail::WaitKind::Until: return !s.until || s.until();
        case detail::WaitKind::None: return false;
    }
    return false;
}

void Scheduler::Invoke(Component* owner, const std::string& name, std::function<void()> call,
                       float delay, float period) {
    // A negative delay counts as 0, which makes the call due at the next Tick that reaches it.
    invokes_.push_back({owner, name, std::move(call), clock_.time + std::max(0.0f, delay), period});
}

void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
    // Only flagged, since Tick may be walking this list by index. A null name matches all calls of
    // the owner.
    for (auto& e : invokes_)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

void Scheduler::Tick() {
    // Routines started during the loop land past this count and have already had their first run.
    // The states sit behind unique_ptr, so the reference below survives growth of the vector.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineState& s = *routines_[i];
        if (s.status == RoutineStatus::Running && !s.resuming && Due(s)) Resume(s);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->status != RoutineStatus::Running; }),
                    routines_.end());

    // Delayed calls: at most one call per entry per frame, so a period of 0 means every frame.
    const size_t invokeCount = invokes_.size();
    for (size_t i = 0; i < invokeCount; ++i) {
        if (invokes_[i].cancelled || clock_.time + kEpsilon < invokes_[i].dueAt) continue;
        std::function<void()> call = invokes_[i].call;  // the entry may move while it runs
        // Updated before the call, so the callback can cancel or reschedule itself. The period is
        // added to the due time, not to the current time, which keeps the rhythm: due at 1.0 with
        // period 0.5 but called at 1.03, the next is due at 1.5, not 1.53.
        if (invokes_[i].period < 0)
            invokes_[i].cancelled = true;
        else
            invokes_[i].dueAt += std::max(invokes_[i].period, 1e-6f);
        if (call) call();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

void Scheduler::OwnerDestroyed(const Component* owner) {
    StopAll(owner);
    CancelInvoke(owner, nullptr);
}

}  // namespace vantage
