// Commits that cannot reach the file (a full disk, another process holding the lock) keep the
// writes pending and say why; nothing is lost once the file takes writes again, and a frame
// never waits for the lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/store/Store.h"
#include "tests/store/StoreTestFolder.h"

namespace vantage {
namespace {

namespace fs = std::filesystem;

/// Limits the size any file of this process may grow to, as a full disk would, until destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

using StoreWriteFailureTest = testing::StoreTestFolder;

TEST_F(StoreWriteFailureTest, AFullDiskKeepsWritesPendingUntilThereIsRoomAgain) {
    const fs::path wal = file.string() + "-wal";
    {
        Store store(file);
        store.SetInt("game_Coins", 500);
        store.Commit();
        ASSERT_TRUE(store.WriteProblem().empty());
        ASSERT_FALSE(store.WritesLost());
        {
            FileSizeLimit full(fs::file_size(wal) + 1024);
            store.SetInt("game_Coins", 1000);
            store.SetString("big", std::string(64 * 1024, 'x'));
            for (int frame = 0; frame < 3; ++frame) store.Commit();
            EXPECT_TRUE(store.HasPendingWrites());
            EXPECT_TRUE(store.WritesLost());
            EXPECT_EQ(store.FailedCommits(), 3);
            EXPECT_FALSE(store.WriteProblem().empty());
            EXPECT_EQ(store.GetInt("game_Coins"), 1000);  // still visible to the game
        }
        store.Commit();
        EXPECT_FALSE(store.HasPendingWrites());
        EXPECT_FALSE(store.WritesLost());
        EXPECT_TRUE(store.WriteProblem().empty());
        EXPECT_EQ(store.FailedCommits(), 0);
    }
    int warnings = 0;
    for (const LogLine& line : Log::Lines()) warnings += line.text.find("will retry") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "one warning for a run of failed commits, not one a frame";
    EXPECT_TRUE(Log::Contains("nothing was lost"));
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("game_Coins"), 1000);
    EXPECT_EQ(reopened.GetString("big").size(), 64u * 1024);
}

TEST_F(StoreWriteFailureTest, WritesStillPendingAtTheEndAreReportedLost) {
    Store store(file);
    store.SetInt("game_Coins", 500);
    store.Commit();
    FileSizeLimit full(fs::file_size(file.string() + "-wal") + 1024);
    store.SetString("big", std::string(64 * 1024, 'x'));
    store.CommitBeforeExit();
    EXPECT_TRUE(store.WritesLost());
    EXPECT_TRUE(Log::Contains("could not be saved"));
}

/// In a child process that runs as an ordinary user (root writes to any file), opens the store
/// and tries to save; returns what went wrong, or "" when the store behaved.
std::string TryToSaveInReadOnlyStore(const fs::path& file) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string problem;
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) problem = "cannot drop root";
        if (problem.empty()) {
            Store store(file);
            if (store.GetInt("game_Coins") != 500) problem = "the progress was not read";
            if (!store.DamagedCopy().empty()) problem = "a read-only store was taken for a damaged one";
            store.SetInt("game_Coins", 600);
            for (int frame = 0; frame < 3; ++frame) store.Commit();
            if (problem.empty() && !store.HasPendingWrites()) problem = "the write was dropped";
            if (problem.empty() && store.WriteProblem().empty()) problem = "no reason is given";
            if (problem.empty() && store.FailedCommits() != 3) problem = "not retried every frame";
        }
        if (write(fds[1], problem.data(), problem.size()) < 0) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    std::string problem;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problem += " (the child did not end normally)";
    return problem;
}

TEST_F(StoreWriteFailureTest, AReadOnlyStoreIsReadAndKeepsItsWritesPending) {
    {
        Store store(file);
        store.SetInt("game_Coins", 500);
    }
    chmod(folder.c_str(), 0777);  // the folder stays writable: only the file is read-only
    chmod(file.c_str(), 0444);
    EXPECT_EQ(TryToSaveInReadOnlyStore(file), "");
    chmod(file.c_str(), 0644);
    Store store(file);
    EXPECT_EQ(store.GetInt("game_Coins"), 500);
    EXPECT_TRUE(store.DamagedCopy().empty());
}

TEST_F(StoreWriteFailureTest, AFrameDoesNotWaitForAnotherProcessHoldingTheLock) {
    { Store create(file); }
    Store store(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The other side lets go after a second: a commit that waited for the lock would then
    // succeed; one that does not wait finds it taken and keeps its writes for the next frame.
    std::atomic<bool> released = false;
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        released = true;
    });
    store.SetInt("game_Coins", 700);
    store.Commit();
    const bool releasedDuringCommit = released;
    const bool pending = store.HasPendingWrites();
    holder.join();
    sqlite3_close(other);
    ASSERT_FALSE(releasedDuringCommit) << "the commit waited for the lock";
    EXPECT_TRUE(pending);
    EXPECT_NE(store.WriteProblem().find("locked"), std::string::npos) << store.WriteProblem();
    store.Commit();
    EXPECT_FALSE(store.HasPendingWrites());
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("game_Coins"), 700);
}

}  // namespace
}  // namespace vantage
