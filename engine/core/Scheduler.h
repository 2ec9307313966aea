#pragma once
// Runs timed routines and delayed/repeating calls. Owned by the runtime.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace vantage {

class Component;
struct Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    RoutineStatus Status(uint64_t id) const;
    size_t RunningCount() const;

    void Invoke(Component* owner, const std::string& name, std::function<void()> call,
                float delay, float period);
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    /// Resumes the routines whose waits are over and makes the calls that are due.
    void Tick();
    /// Forgets everything of an owner being destroyed.
    void OwnerDestroyed(const Component* owner);

    static Scheduler* Current();

private:
    struct InvokeEntry {
        Component* owner;
        std::string name;
        std::function<void()> call;
        double dueAt;
        float period;  // < 0: once
        bool cancelled = false;
    };
    void Resume(detail::RoutineState& s);
    void Finish(detail::RoutineState& s, RoutineStatus status);
    void ReportFailure(const detail::RoutineState& s) const;
    bool Due(const detail::RoutineState& s) const;

    const Clock& clock_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    std::vector<InvokeEntry> invokes_;
    // Ended routines remember how they ended, for handles asked later.
    std::vector<std::pair<uint64_t, RoutineStatus>> ended_;
};

}  // namespace vantage
