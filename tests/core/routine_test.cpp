/*
 * Steps a live Runtime frame by frame and checks in which frame a suspended coroutine resumes and
 * what its handle reports afterwards. Routines append to the log of the component that owns them,
 * and tests count frames until that log grows or inspect the handle. Later cases cover delayed
 * calls, routines started from inside an Update, and exceptions that leave a routine or pass
 * through an awaiting one. Time scale, holds and the log are reached through static calls, so
 * several tests set them explicitly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/common/CaseName.h"
#include "tests/core/Recorder.h"

using namespace vantage;

namespace {
// Unscaled seconds per frame; at time scale 1 a wait of 0.5 takes 5 frames.
constexpr float kFrame = 0.1f;

struct Host : Component {
    std::vector<std::string> log;
    // The mark is taken by value so that the coroutine frame keeps its own copy. A reference to
    // the temporary string built at the call would dangle once the routine suspends.
    Routine WaitThenMark(float seconds, std::string mark) {
        co_await WaitSeconds(seconds);
        log.push_back(mark);
    }
    Routine RealWaitThenMark(float seconds, std::string mark) {
        co_await WaitRealSeconds(seconds);
        log.push_back(mark);
    }
    Routine Chain() {
        log.push_back("chain-start");
        // The awaited routine runs through its wait and its own log entry before this one
        // continues, so "inner" lands between the two chain lines.
        co_await WaitThenMark(0.2f, "inner");
        log.push_back("chain-end");
    }
};

struct RoutineTest : ::testing::Test {
    Runtime runtime;
    // Declared after runtime because the initialiser uses its world, and members are initialised
    // in declaration order.
    Host* host = runtime.GetWorld().CreateObject("Host")->AddComponent<Host>();
    // Frames until the host has logged `n` lines; -1 when it never does within `limit`.
    int FramesUntil(size_t n, int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            runtime.Frame(kFrame);
            // Checked after stepping, so the result includes the frame that wrote the line. If the
            // log is already long enough, one frame still runs and the result is 1.
            if (host->log.size() >= n) return f;
        }
        return -1;
    }
};
}  // namespace

struct ScaleCase {
    float timeScale;
    float wait;
    int expectedFrames;  // -1: never
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "scale " << c.timeScale << " wait " << c.wait; }
};

class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, ScaledWaitsFollowTheTimeScale) {
    const ScaleCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    RoutineHandle h = host->StartRoutine(host->WaitThenMark(c.wait, "done"));
    // The limit of 300 lies above the longest finite case, 200 frames, so a -1 means the wait
    // really did not end in time.
    EXPECT_EQ(FramesUntil(1, 300), c.expectedFrames);
    // A wait that never ends must leave its routine running, not stopped or failed.
    EXPECT_EQ(h.IsRunning(), c.expectedFrames < 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0f, 10}, ScaleCase{0.05f, 0.05f, 10},
                                           ScaleCase{0.05f, 1.0f, 200}, ScaleCase{0.0f, 0.5f, -1},
                                           ScaleCase{1.0f, 0.0f, 1}, ScaleCase{1.0f, -3.0f, 1}),
                         vantage::test::CaseName());

TEST_F(RoutineTest, RealWaitRunsWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->RealWaitThenMark(0.5f, "real"));
    host->StartRoutine(host->WaitThenMark(0.5f, "scaled"));
    // 0.5 s of real time is 5 frames of 0.1 s; the scaled wait of equal length gets nowhere at
    // scale 0.
    EXPECT_EQ(FramesUntil(1, 100), 5);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, AHoldStopsScaledTimeAndGivesBackTheScaleSetMeanwhile) {
    Time::SetTimeScale(0.5f);
    Time::Hold();
    Time::Hold();  // two holders: time goes on only when both let go
    EXPECT_EQ(Time::TimeScale(), 0);
    Time::SetTimeScale(1);  // a scene starting under the hold asks for normal speed
    EXPECT_EQ(Time::TimeScale(), 0);
    host->StartRoutine(host->WaitThenMark(0.25f, "scaled"));
    host->StartRoutine(host->RealWaitThenMark(0.25f, "real"));
    // Returns as soon as the real wait logs, on the third frame, since 0.25 s needs three steps of
    // 0.1 s.
    FramesUntil(1, 20);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
    Time::ReleaseHold();
    EXPECT_TRUE(Time::Held());
    Time::ReleaseHold();
    Time::ReleaseHold();  // one too many is harmless
    EXPECT_FALSE(Time::Held());
    EXPECT_EQ(Time::TimeScale(), 1);
    // Counting starts again here: the full 0.25 s at the restored scale of 1 needs 3 frames. Any
    // progress made during the hold would make it fewer.
    EXPECT_EQ(FramesUntil(2, 20), 3) << "the scaled wait had not advanced while held";
}

TEST_F(RoutineTest, AWaitOfZeroNeverResumesInTheFrameThatAsked) {
    host->StartRoutine(host->WaitThenMark(0, "x"));
    EXPECT_TRUE(host->log.empty());
    runtime.Frame(kFrame);
    EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    RoutineHandle h = host->StartRoutine(host->Chain());
    // StartRoutine runs the body at once up to its first suspension, so this line is present
    // before any frame is stepped.
    EXPECT_EQ(host->log, (std::vector<std::string>{"chain-start"}));
    FramesUntil(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"chain-start", "inner", "chain-end"}));
    EXPECT_EQ(h.Status(), RoutineStatus::Finished);
}

TEST_F(RoutineTest, StoppingByHandleAndAll) {
    RoutineHandle a = host->StartRoutine(host->WaitThenMark(0.3f, "a"));
    RoutineHandle b = host->StartRoutine(host->WaitThenMark(0.3f, "b"));
    host->StopRoutine(a);
    // StopRoutine empties the handle passed to it. Handle b is not passed to StopAllRoutines, so
    // it can still tell how its routine ended.
    EXPECT_TRUE(a.Empty());
    EXPECT_TRUE(b.IsRunning());
    host->StopAllRoutines();
    EXPECT_EQ(b.Status(), RoutineStatus::Stopped);
    // Twenty frames go well past the 3 that either wait needed, so a stopped routine that still
    // resumed would show up.
    EXPECT_EQ(FramesUntil(1, 20), -1);
}

TEST_F(RoutineTest, RoutinesEndWhenTheOwnerIsDisabledOrDestroyed) {
    RoutineHandle h = host->StartRoutine(host->WaitThenMark(0.3f, "x"));
    // Disabling stops the running routine at once, without a frame in between; enabling again does
    // not bring it back, so a new one is started.
    host->SetEnabled(false);
    EXPECT_EQ(h.Status(), RoutineStatus::Stopped);
    host->SetEnabled(true);
    h = host->StartRoutine(host->WaitThenMark(0.3f, "y"));
    runtime.GetWorld().Destroy(&host->gameObject());
    runtime.Frame(kFrame);
    EXPECT_EQ(h.Status(), RoutineStatus::Stopped);
    // One second passes, well beyond the 0.3 s at which the wait would have resumed and written to
    // the log of the destroyed component.
    for (int i = 0; i < 10; ++i) runtime.Frame(kFrame);  // must not touch the dead owner
    EXPECT_EQ(runtime.GetScheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveComponentIsRefused) {
    host->gameObject().SetActive(false);
    // The echo setting is static and would outlast this test, so it is switched back on right
    // after the refused start.
    Log::SetEchoToStderr(false);
    RoutineHandle h = host->StartRoutine(host->WaitThenMark(0.1f, "x"));
    Log::SetEchoToStderr(true);
    // A refused start returns an empty handle, which can still be asked whether it is running.
    EXPECT_TRUE(h.Empty());
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // The stop comes from inside the body being executed, so it must not free the
            // coroutine frame yet: the next statement still uses it.
            StopAllRoutines();
            ++after;  // runs to the next suspension; the frame is freed afterwards
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = runtime.GetWorld().CreateObject("S")->AddComponent<SelfStopper>();
    RoutineHandle h = s->StartRoutine(s->Run());
    for (int i = 0; i < 5; ++i) runtime.Frame(kFrame);
    // Exactly one increment: the code after the stop ran up to the second await, and none of the
    // later frames resumed it.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(h.Status(), RoutineStatus::Stopped);
}

TEST_F(RoutineTest, RepeatingCallsFollowScaledTimeAndEndWithTheOwner) {
    int calls = 0;
    // The first call comes after 0.2 s, the following ones every 0.5 s. The lambda refers to the
    // local counter, so it must not be called after this test body returns.
    host->InvokeRepeating("tick", [&] { ++calls; }, 0.2f, 0.5f);
    runtime.RunFrames(12, kFrame);  // 1.2 s: at 0.2, 0.7, 1.2
    EXPECT_EQ(calls, 3);
    Time::SetTimeScale(0);
    runtime.RunFrames(20, kFrame);
    EXPECT_EQ(calls, 3) << "paused time holds repeating calls";
    Time::SetTimeScale(1);
    EXPECT_TRUE(host->IsInvoking("tick"));
    host->CancelInvoke("tick");
    // Without the cancel, these 10 frames would bring two more calls, at 1.7 and 2.2 s of scaled
    // time.
    runtime.RunFrames(10, kFrame);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(host->IsInvoking("tick"));

    host->Invoke("once", [&] { ++calls; }, 0.3f);
    runtime.GetWorld().Destroy(&host->gameObject());
    runtime.RunFrames(10, kFrame);
    EXPECT_EQ(calls, 3) << "a call of a destroyed owner never happens";
}

TEST_F(RoutineTest, ADisabledComponentOnAnActiveObjectMayRunARoutineUntilTheObjectGoesInactive) {
    host->SetEnabled(false);
    // Disabling ends routines already running but does not block new ones; a start is refused only
    // when the object itself is inactive.
    RoutineHandle h = host->StartRoutine(host->WaitThenMark(0.2f, "ran"));
    ASSERT_TRUE(h.IsRunning());
    EXPECT_EQ(FramesUntil(1, 10), 2);
    RoutineHandle again = host->StartRoutine(host->WaitThenMark(0.5f, "never"));
    host->gameObject().SetActive(false);
    EXPECT_EQ(again.Status(), RoutineStatus::Stopped);
}

// ---- the frame that asked ---------------------------------------------------------------------

namespace {
// The coroutine frame stores only the reference, so the number must outlive the routine. Here it
// is a field of the component that starts it.
Routine AfterNextFrame(int64_t& resumedIn) {
    co_await NextFrame();
    resumedIn = Time::FrameCount();
}
Routine AfterZeroSeconds(int64_t& resumedIn) {
    co_await WaitSeconds(0);
    resumedIn = Time::FrameCount();
}
Routine AfterZeroRealSeconds(int64_t& resumedIn) {
    co_await WaitRealSeconds(0);
    resumedIn = Time::FrameCount();
}
Routine AfterAConditionThatHolds(int64_t& resumedIn) {
    // The condition is true from the start, so any delay comes from the wait itself and not from
    // the predicate.
    co_await WaitUntil{[] { return true; }};
    resumedIn = Time::FrameCount();
}

// Starts its routine from its first Update, before that frame's routines run.
struct StartsInUpdate : Component {
    // Must be set before the first frame, since Update calls it without a check.
    Routine (*make)(int64_t&) = nullptr;
    int64_t startedIn = -1;
    int64_t resumedIn = -1;
    void Update() override {
        // Starts only once: a second pass would overwrite startedIn and launch another routine
        // that moves resumedIn.
        if (startedIn >= 0) return;
        startedIn = Time::FrameCount();
        StartRoutine(make(resumedIn));
    }
};

struct WaitCase {
    const char* name;
    Routine (*make)(int64_t&);
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};
class SameFrameGuard : public ::testing::TestWithParam<WaitCase> {};
}  // namespace

TEST_P(SameFrameGuard, ARoutineStartedInAFrameResumesInTheNextFrameAtTheEarliest) {
    Runtime runtime;
    auto* s = runtime.GetWorld().CreateObject("S")->AddComponent<StartsInUpdate>();
    s->make = GetParam().make;
    // One frame more than needed, so that a late resume would be recorded as 3 instead of leaving
    // -1.
    runtime.RunFrames(3, kFrame);
    EXPECT_EQ(s->startedIn, 1);
    // A result of 1 would mean that the routine resumed in the very frame whose Update started it.
    EXPECT_EQ(s->resumedIn, 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, SameFrameGuard,
                         ::testing::Values(WaitCase{"NextFrame", AfterNextFrame},
                                           WaitCase{"ZeroSeconds", AfterZeroSeconds},
                                           WaitCase{"ZeroRealSeconds", AfterZeroRealSeconds},
                                           WaitCase{"ConditionThatHolds", AfterAConditionThatHolds}),
                         vantage::test::CaseName());

// ---- routines that throw ----------------------------------------------------------------------

namespace {
struct Fuse : Component {
    std::vector<std::string> log;
    Routine Blow(float after) {
        // With 0 the throw happens before any suspension, while StartRoutine is still running the
        // body; with a positive value it happens in a later frame.
        if (after > 0) co_await WaitSeconds(after);
        throw std::runtime_error("the fuse blew");
    }
    Routine WaitsForTheFuse() {
        log.push_back("parent-start");
        co_await Blow(0.2f);
        log.push_back("parent-after");
    }
    Routine CatchesTheFuse() {
        try {
            // An exception leaving the awaited routine is thrown again at this await, so an
            // ordinary try block around it catches it.
            co_await Blow(0.2f);
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught: ") + e.what());
        }
        // C++ forbids co_await inside a catch handler, so it stands after the block. It also shows
        // that the routine can suspend again after catching.
        co_await NextFrame();
        log.push_back("parent-end");
    }
    // 60 s is 600 frames, far more than is run here, so this routine serves as a bystander that
    // stays running.
    Routine Lingers() { co_await WaitSeconds(60); }
    Routine ThrowsANumber() {
        co_await NextFrame();
        throw 7;
    }
};

struct ThrowingRoutineTest : ::testing::Test {
    Runtime runtime;
    Fuse* fuse = runtime.GetWorld().CreateObject("Fuse")->AddComponent<Fuse>();
    ThrowingRoutineTest() {
        // The log is static: error lines left by earlier tests would be counted by ErrorLines.
        Log::Clear();
        Log::SetEchoToStderr(false);
    }
    ~ThrowingRoutineTest() override { Log::SetEchoToStderr(true); }
    void Run(int frames) { runtime.RunFrames(frames, kFrame); }
    int ErrorLines() const {
        int n = 0;
        for (const LogLine& l : Log::Lines()) n += l.level == LogLevel::Error;
        return n;
    }
};
}  // namespace

TEST_F(ThrowingRoutineTest, ARoutineThatThrowsIsFailedAndLoggedWithItsOwnerAndName) {
    for (float after : {0.0f, 0.2f}) {
        SCOPED_TRACE(after == 0 ? "throws at once" : "throws after a wait");
        // Cleared in each round so that exactly one error line is expected every time.
        Log::Clear();
        RoutineHandle other = fuse->StartRoutine(fuse->Lingers());
        RoutineHandle h = fuse->StartRoutine(fuse->Blow(after));
        Run(5);
        EXPECT_EQ(h.Status(), RoutineStatus::Failed);
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(Log::Contains("routine Blow of")) << "the routine's name";
        EXPECT_TRUE(Log::Contains("Fuse on \"Fuse\"")) << "its owner's class and object";
        EXPECT_TRUE(Log::Contains("the fuse blew"));
        EXPECT_TRUE(other.IsRunning()) << "the owner's other routines go on";
        // Ends the lingering routine so that the second round starts without it.
        fuse->StopAllRoutines();
    }
}

TEST_F(ThrowingRoutineTest, ARoutineAwaitingOneThatThrowsFailsInTurn) {
    RoutineHandle h = fuse->StartRoutine(fuse->WaitsForTheFuse());
    Run(5);
    EXPECT_EQ(h.Status(), RoutineStatus::Failed);
    EXPECT_EQ(fuse->log, (std::vector<std::string>{"parent-start"})) << "nothing after the failed await runs";
    // Two routines fail but one error line is written, naming the routine that threw; the awaiting
    // one adds none.
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(Log::Contains("routine Blow of")) << "named where it was thrown";
}

TEST_F(ThrowingRoutineTest, ARoutineMayCatchWhatAnAwaitedRoutineThrew) {
    RoutineHandle h = fuse->StartRoutine(fuse->CatchesTheFuse());
    // Five frames suffice: the throw comes after 2, and the last line is logged one frame later.
    Run(5);
    EXPECT_EQ(h.Status(), RoutineStatus::Finished);
    EXPECT_EQ(fuse->log, (std::vector<std::string>{"caught: the fuse blew", "parent-end"}));
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(ThrowingRoutineTest, AThrownValueThatIsNoStdExceptionFailsTheRoutineToo) {
    RoutineHandle h = fuse->StartRoutine(fuse->ThrowsANumber());
    Run(3);
    EXPECT_EQ(h.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(Log::Contains("routine ThrowsANumber of"));
    // A thrown int has no what() text, so the log states this instead of a message.
    EXPECT_TRUE(Log::Contains("not a std::exception"));
}
