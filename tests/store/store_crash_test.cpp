// A game process killed in the middle of a burst of writes leaves a store that opens and holds
// every frame it committed, each frame whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/store/Store.h"
#include "tests/store/StoreTestFolder.h"

namespace vantage {
namespace {

constexpr int kBurstKeys = 8;

std::string FrameKey(int32_t frame) { return "frame_" + std::to_string(frame); }

/// The child: frame after frame, writes a burst of keys and commits, then reports the frame
/// number through `report`. Never returns; it runs until killed.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& file, int report) {
    Store store(file);
    for (int32_t frame = store.GetInt("last_frame") + 1;; ++frame) {
        for (int k = 0; k < kBurstKeys; ++k) store.SetInt("burst" + std::to_string(k), frame * 10 + k);
        store.SetString(FrameKey(frame), "committed " + std::to_string(frame));
        store.SetFloat("progress", float(frame) * 0.5f);
        store.SetInt("last_frame", frame);
        store.Commit();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
}

/// Runs the child until it has reported `framesBeforeKill` frames (and then `extraDelay` more),
/// kills it with SIGKILL and returns the last frame it reported committed.
int32_t RunAndKill(const std::filesystem::path& file, int framesBeforeKill,
                   std::chrono::microseconds extraDelay = {}) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        WriteFramesUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    int32_t last = 0, frame = 0;
    for (int seen = 0; seen < framesBeforeKill && read(fds[0], &frame, sizeof frame) == sizeof frame; ++seen)
        last = std::max(last, frame);
    if (extraDelay.count() > 0) std::this_thread::sleep_for(extraDelay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own";
    // Frames reported between our last read and the kill were committed too.
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) last = std::max(last, frame);
    close(fds[0]);
    return last;
}

using StoreCrashTest = testing::StoreTestFolder;

TEST_F(StoreCrashTest, KilledWriterLosesNothingCommitted) {
    int32_t previousLast = 0;
    for (int framesBeforeKill : {60, 137, 311}) {
        SCOPED_TRACE("killed after " + std::to_string(framesBeforeKill) + " more frames");
        const int32_t last = RunAndKill(file, framesBeforeKill);
        ASSERT_GT(last, previousLast);

        Log::Clear();
        Store store(file);
        EXPECT_FALSE(Log::Contains("settings store")) << "the store did not open cleanly";
        // The kill may land after a commit the child had no time to report: at least `last`.
        const int32_t stored = store.GetInt("last_frame");
        EXPECT_GE(stored, last);
        for (int32_t f = 1; f <= stored; ++f)
            ASSERT_EQ(store.GetString(FrameKey(f)), "committed " + std::to_string(f));
        EXPECT_FALSE(store.HasKey(FrameKey(stored + 1)));
        // A frame is one transaction: the burst and the counters belong to the same frame.
        for (int k = 0; k < kBurstKeys; ++k)
            EXPECT_EQ(store.GetInt("burst" + std::to_string(k)), stored * 10 + k);
        EXPECT_EQ(store.GetFloat("progress"), float(stored) * 0.5f);
        previousLast = stored;
    }
}

// Kills at moments no frame boundary lines up with: after the store has opened, anywhere in
// the next few milliseconds of writing. The counter and its copy are written in one frame, so
// they must agree, and no value may go back from what an earlier run left.
TEST_F(StoreCrashTest, KilledAtRandomMomentsNoCommittedValueGoesBack) {
    const unsigned seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int32_t previous = 0;
    float previousProgress = 0;
    for (int kill = 0; kill < 12; ++kill) {
        const int delay = delayMicroseconds(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us");
        const int32_t reported = RunAndKill(file, 1, std::chrono::microseconds(delay));

        Log::Clear();
        Store store(file);
        ASSERT_FALSE(Log::Contains("settings store")) << "the store did not open cleanly";
        const int32_t counter = store.GetInt("last_frame");
        EXPECT_GE(counter, reported);
        EXPECT_GE(counter, previous) << "a committed counter went back";
        EXPECT_EQ(store.GetInt("burst0"), counter * 10) << "the copy belongs to another frame";
        EXPECT_EQ(store.GetFloat("progress"), float(counter) * 0.5f);
        EXPECT_GE(store.GetFloat("progress"), previousProgress);
        previous = counter;
        previousProgress = store.GetFloat("progress");
    }
}

}  // namespace
}  // namespace vantage
