/*
 * Carries a result from a detached worker thread to callbacks on the main thread. The worker and
 * the Task handles share one TaskState, whose mutex guards the result and the done flag, while the
 * continuation list has no lock and belongs to the main thread. Attaching a continuation posts a
 * Poll to the runtime's queue, which re-posts itself until done is set and then runs the list. A
 * separate count of running workers lets shutdown wait for them.
 */
#include "engine/services/Task.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vantage {

namespace detail {

struct TaskState {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    TaskResult result;

    // Main thread only.
    std::vector<std::function<void(const TaskResult&)>> continuations;
    bool polling = false;

    void Finish(TaskResult r) {
        {
            // Result and flag change under one lock, so a thread that sees done set also sees the
            // complete result.
            std::lock_guard lock(mutex);
            result = std::move(r);
            done = true;
        }
        ended.notify_all();
    }
    bool Done() {
        std::lock_guard lock(mutex);
        return done;
    }
};

}  // namespace detail

namespace {

using detail::TaskState;

/// Counts the background bodies still running. Workers hold it by shared pointer, so it lives
/// as long as the last of them even when static destruction has begun.
struct WorkerCount {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

std::shared_ptr<WorkerCount> Workers() {
    static auto workers = std::make_shared<WorkerCount>();
    return workers;
}

/// Looks for the task's end once a frame and then runs its continuations, in the order they
/// were attached. Lives in the queue it re-posts itself to, so the queue is alive whenever it
/// runs.
struct Poll {
    std::shared_ptr<TaskState> state;
    MainThreadQueue* queue;

    void operator()() const {
        if (!state->Done()) {
            queue->Post(*this);
            return;
        }
        // The flag is cleared and the list moved out before the callbacks run. A callback that
        // attaches another continuation to this same task then starts a new Poll instead of
        // growing the vector being looped over.
        state->polling = false;
        auto ready = std::move(state->continuations);
        state->continuations.clear();
        TaskResult result;
        {
            std::lock_guard lock(state->mutex);
            result = state->result;
        }
        for (auto& c : ready) c(result);
    }
};

void EnsurePolling(const std::shared_ptr<TaskState>& state) {
    // One Poll serves the whole list: three continuations attached while the task is running share
    // a single queue entry.
    if (state->polling) return;
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        Log::Warning("a task continuation was dropped: no runtime is running");
        return;
    }
    state->polling = true;
    runtime->Queue().Post(Poll{state, &runtime->Queue()});
}

}  // namespace

Task::Task() : state_(std::make_shared<TaskState>()) {
    state_->done = true;
    state_->result = TaskResult::Failure("empty task");
}

Task Task::FromResult(TaskResult result) {
    auto state = std::make_shared<TaskState>();
    state->done = true;
    state->result = std::move(result);
    return Task(std::move(state));
}

Task Task::Run(std::function<TaskResult()> work) {
    auto state = std::make_shared<TaskState>();
    auto workers = Workers();
    {
        std::lock_guard lock(workers->mutex);
        // Counted before the thread starts, so a WaitForWorkers call right after Run cannot find
        // zero while the body has yet to begin.
        ++workers->running;
    }
    try {
        std::thread([state, workers, work = std::move(work)] {
            TaskResult r;
            // An exception that left the thread's function would terminate the program, so it
            // becomes a failed result instead.
            try {
                r = work();
            } catch (const std::exception& e) {
                r = TaskResult::Failure(e.what());
            } catch (...) {
                r = TaskResult::Failure("unknown error");
            }
            // The result is stored before the count drops, so once the count reaches zero no
            // worker still has a result to deliver.
            state->Finish(std::move(r));
            {
                std::lock_guard lock(workers->mutex);
                --workers->running;
            }
            workers->changed.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        {
            std::lock_guard lock(workers->mutex);
            // No thread exists to lower the count, so it is lowered here; otherwise later waits
            // would run to their timeout.
            --workers->running;
        }
        state->Finish(TaskResult::Failure(std::string("no thread for the task: ") + e.what()));
    }
    return Task(std::move(state));
}

Task Task::ContinueWithOnMainThread(std::function<void(const TaskResult&)> continuation) const {
    return ThenOnMainThread([continuation = std::move(continuation)](const TaskResult& r) {
        if (continuation) continuation(r);
        // The returned task succeeds even when this one failed. A caller that wants the failure
        // passed along the chain returns it through ThenOnMainThread.
        return TaskResult::Success();
    });
}

Task Task::ThenOnMainThread(std::function<TaskResult(const TaskResult&)> continuation) const {
    auto next = std::make_shared<TaskState>();
    state_->continuations.push_back([next, continuation = std::move(continuation)](const TaskResult& r) {
        try {
            next->Finish(continuation ? continuation(r) : TaskResult::Success());
        } catch (const std::exception& e) {
            Log::Errorf("a task continuation failed: {}", e.what());
            next->Finish(TaskResult::Failure(e.what()));
        }
    });
    EnsurePolling(state_);
    return Task(std::move(next));
}

bool Task::IsCompleted() const { return state_->Done(); }

TaskResult Task::Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->result;
}

bool Task::WaitForCompletion(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    // The predicate is tested before sleeping, so a task that ended earlier gives true at once,
    // even with a zero timeout.
    return state_->ended.wait_for(lock, timeout, [&] { return state_->done; });
}

bool Task::WaitForWorkers(std::chrono::milliseconds timeout) {
    auto workers = Workers();
    std::unique_lock lock(workers->mutex);
    return workers->changed.wait_for(lock, timeout, [&] { return workers->running == 0; });
}

}  // namespace vantage
