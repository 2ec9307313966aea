/*
 * Checks how a Task passes its result from a worker to continuations on the main thread.
 * Continuations run only while the runtime steps frames, never inside the call that attaches them,
 * so the tests alternate between releasing work and stepping. They also cover failures, chaining
 * and a runtime that ends before the work does.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/services/Task.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {
namespace {

using TaskTest = ServicesFixture;

TEST_F(TaskTest, ContinuationRunsOnTheMainThreadOnALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // The flag holds the worker back, so the three frames below surely pass before the work ends.
    std::atomic<bool> release{false};
    Task work = Task::Run([&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return TaskResult::Success(7);
    });
    TaskResult seen;
    bool ran = false;
    Task after = work.ContinueWithOnMainThread([&](const TaskResult& r) {
        ran = true;
        seen = r;
        ranOn = std::this_thread::get_id();
    });
    Frames(3);
    EXPECT_FALSE(ran) << "the work has not ended yet";
    release = true;
    ASSERT_TRUE(Finish(after));
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.status, 7);
}

TEST_F(TaskTest, ContinuationRunsAfterAFailureToo) {
    // An exception that leaves the work becomes a failed result carrying its message.
    Task work = Task::Run([]() -> TaskResult { throw std::runtime_error("disk on fire"); });
    // Starting from a success means the failure checked below can only come from the task.
    TaskResult seen = TaskResult::Success();
    Task after = work.ContinueWithOnMainThread([&](const TaskResult& r) { seen = r; });
    ASSERT_TRUE(Finish(after));
    EXPECT_FALSE(seen.succeeded);
    EXPECT_EQ(seen.error, "disk on fire");
}

TEST_F(TaskTest, AFinishedTaskStillContinuesOnlyOnTheNextFrame) {
    int calls = 0;
    Task::FromResult(TaskResult::Success()).ContinueWithOnMainThread([&](const TaskResult&) { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, ContinuationsRunInTheOrderAttachedAndChainWithTheirResult) {
    std::string order;
    Task first = Task::FromResult(TaskResult::Success());
    first.ContinueWithOnMainThread([&](const TaskResult&) { order += "a"; });
    // The result returned here becomes the result of chained. The last step therefore sees a
    // failure and adds "c" rather than "!".
    Task chained = first.ThenOnMainThread([&](const TaskResult&) {
        order += "b";
        return TaskResult::Failure("second step failed");
    });
    Task last = chained.ContinueWithOnMainThread([&](const TaskResult& r) { order += r.succeeded ? "!" : "c"; });
    ASSERT_TRUE(Finish(last));
    EXPECT_EQ(order, "abc");
}

TEST_F(TaskTest, ATaskThatOutlivesItsRuntimeIsHarmless) {
    std::atomic<bool> release{false};
    bool ran = false;
    Task work = Task::Run([&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return TaskResult::Success();
    });
    work.ContinueWithOnMainThread([&](const TaskResult&) { ran = true; });
    Frames(2);
    runtime.reset();  // the game quits while the work is still under way
    // The worker loops until this is set, so the wait below would time out without it. The task
    // itself still completes, but its continuation is not carried over to the new runtime.
    release = true;
    ASSERT_TRUE(work.WaitForCompletion(std::chrono::seconds(10)));
    runtime = std::make_unique<Runtime>();
    Frames(3);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Task::WaitForWorkers(std::chrono::seconds(10)));
}

TEST_F(TaskTest, ADefaultTaskHasFailed) {
    Task t;
    // Being complete from the start means that waiting for an empty task cannot hang.
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.Result().succeeded);
}

}  // namespace
}  // namespace vantage::testing
