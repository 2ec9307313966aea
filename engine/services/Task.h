#pragma once
// Work that ends later, and what runs when it has ended. A task's body runs on a background
// thread (Task::Run) or is already done (Task::FromResult); its continuations always run on the
// main thread, at the start of a frame of the runtime that was current when they were attached,
// whether the task succeeded or failed:
//
//   RemoteConfigClient::DefaultInstance().FetchAsync(0).ContinueWithOnMainThread(
//       [](const TaskResult& r) { if (!r.succeeded) Log::Warning(r.error); });
//
// The background thread never touches the runtime: the main thread looks for the result once a
// frame, so a task that outlives its runtime (or a runtime that ends first) is harmless; its
// continuations are then never run.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace vantage {

struct TaskResult {
    bool succeeded = false;
    /// Why it failed; empty on success.
    std::string error;
    /// An outcome code the producer defines (e.g. a dependency status); 0 when unused.
    int status = 0;

    static TaskResult Success(int status = 0) { return {true, "", status}; }
    static TaskResult Failure(std::string why, int status = 0) { return {false, std::move(why), status}; }
};

namespace detail {
struct TaskState;
}

class Task {
public:
    /// A task that has already failed with "empty task".
    Task();

    /// Runs `work` on a new background thread. `work` must not touch main-thread objects: hand
    /// what it needs in by value and what it makes out through its own shared state.
    static Task Run(std::function<TaskResult()> work);
    /// A task that has already ended with `result`; continuations still run on a later frame.
    static Task FromResult(TaskResult result);

    /// Runs `continuation` on the main thread once this task has ended (never within this call).
    /// The returned task ends when the continuation has run (failed if it threw).
    Task ContinueWithOnMainThread(std::function<void(const TaskResult&)> continuation) const;
    /// Like ContinueWithOnMainThread; the returned task ends with what `continuation` returns.
    Task ThenOnMainThread(std::function<TaskResult(const TaskResult&)> continuation) const;

    bool IsCompleted() const;
    /// The result; only meaningful once IsCompleted().
    TaskResult Result() const;
    /// Blocks until the task has ended or `timeout` passed; true when it has ended. For tests and
    /// shutdown only: continuations still need a frame.
    bool WaitForCompletion(std::chrono::milliseconds timeout) const;

    /// Blocks until every background body started by Task::Run has returned, or `timeout`
    /// passed; true when none is left. Called at shutdown so no worker outlives the program.
    static bool WaitForWorkers(std::chrono::milliseconds timeout);

private:
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

}  // namespace vantage
