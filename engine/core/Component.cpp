/*
 * Ties a component to its object, its world and the current Scheduler. Routines and delayed calls
 * go to the Scheduler with this component as their owner, so they can be stopped per component.
 * With no current Scheduler those calls do nothing, and StartRoutine returns an empty handle.
 */
#include "engine/core/Component.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace vantage {

namespace {
// Starts at 1, which leaves serial 0 to mean no component, as GameObject::HasComponentSerial
// relies on. Atomic, so two threads cannot draw the same number.
std::atomic<uint64_t> nextSerial{1};
}

Component::Component() : serial_(nextSerial++) {}
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Attach sets the owner, only the flag changes. Afterwards the world is told once the
    // new value is stored.
    if (owner_) owner_->GetWorld().OnComponentEnabledChanged(*this);
}

const std::string& Component::TypeName() const {
    static const std::string none;
    const TypeInfo* info = TypeRegistry::Get().Of(*this);
    return info ? info->name : none;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scheduler* s = Scheduler::Current();
    if (!s || !routine) return {};
    // Like the usual engines, a routine needs its object active; the component itself may be
    // disabled (a disabled slow-motion controller still runs its delay).
    if (!owner_ || destroying_ || !owner_->ActiveInHierarchy()) {
        Log::Warningf("a routine could not start: {} on \"{}\" is not active",
                      TypeName().empty() ? "a component" : TypeName(),
                      owner_ ? owner_->Path() : std::string("?"));
        return {};
    }
    return s->Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (Scheduler* s = Scheduler::Current(); s && !handle.Empty()) s->Stop(handle.Id());
    // Reset even without a Scheduler, so the caller's handle ends up empty either way.
    handle.Reset();
}

void Component::StopAllRoutines() {
    if (Scheduler* s = Scheduler::Current()) s->StopAll(this);
}

void Component::Invoke(const std::string& name, std::function<void()> call, float delaySeconds) {
    if (Scheduler* s = Scheduler::Current()) s->Invoke(this, name, std::move(call), delaySeconds, -1);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> call,
                                float delaySeconds, float periodSeconds) {
    // A negative period is raised to 0, because Invoke passes -1 to mark a call that does not
    // repeat.
    if (Scheduler* s = Scheduler::Current())
        s->Invoke(this, name, std::move(call), delaySeconds, periodSeconds < 0 ? 0 : periodSeconds);
}

void Component::CancelInvoke(const std::string& name) {
    if (Scheduler* s = Scheduler::Current()) s->CancelInvoke(this, &name);
}

void Component::CancelInvoke() {
    // A null name stands for all calls of this component; the overload above passes a single name.
    if (Scheduler* s = Scheduler::Current()) s->CancelInvoke(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Scheduler* s = Scheduler::Current();
    return s && s->IsInvoking(this, name);
}

}  // namespace vantage
