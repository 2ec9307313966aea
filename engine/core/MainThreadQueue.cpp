/*
 * Tasks gather under a mutex until Drain swaps the list out and runs it unlocked, so a task may
 * Post again; that work waits for the next Drain.
 */
#include "engine/core/MainThreadQueue.h"

namespace vantage {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        now.swap(tasks_);
    }
    for (auto& t : now) t();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

}  // namespace vantage
