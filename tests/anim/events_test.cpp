/*
 * Checks when animation events fire and what stops them. The constructor registers the methods of
 * EventLog by name and sets up clips whose events name them; Rig then makes a character and puts
 * an EventLog on the same body, where each call is noted with the game time. The tests set a
 * trigger, run for some seconds and compare counts, order and times.
 */
#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

/// Receives animation events and remembers when they came (scaled game time).
struct EventLog : Component {
    std::vector<std::pair<std::string, double>> calls;
    std::function<void()> onStep;
    // The call is noted before onStep runs, so a hook that switches state still leaves its own
    // Step in the log.
    void Step() { calls.emplace_back("Step", Time::TimeSinceStart()); if (onStep) onStep(); }
    void Land() { calls.emplace_back("Land", Time::TimeSinceStart()); }
    // The argument becomes part of the name: an event with arg 25 is counted as "Score25".
    void Score(int n) { calls.emplace_back("Score" + std::to_string(n), Time::TimeSinceStart()); }
    int Count(const std::string& name) const {
        return int(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.first == name; }));
    }
};

struct EventsTest : AnimFixture {
    EventsTest() {
        TypeRegistry::Get().Add<EventLog>("EventLog");
        Invocables::Register<EventLog>("EventLog", "Step", &EventLog::Step);
        Invocables::Register<EventLog>("EventLog", "Land", &EventLog::Land);
        Invocables::Register<EventLog>("EventLog", "Score", &EventLog::Score);
        Clip("Stand", PoseClip("Stand", "Spine", {0, 0, 0}));
        Clip("Walk", PoseClip("Walk", "Spine", {5, 0, 0}, 1, true, R"([{"time": 0.25, "method": "Step"}])"));
        // The events are listed at 0, 0.5 and 0.3, out of order, so the log shows that they fire
        // by time and not by their place in the list.
        Clip("Jump", PoseClip("Jump", "Spine", {-5, 0, 0}, 0.5f, false,
                              R"([{"time": 0, "method": "Step"}, {"time": 0.5, "method": "Land"},
                                  {"time": 0.3, "method": "Score", "arg": 25}])"));
        // Step and Land share the time 0.1 with Step listed first, and no method called "Nobody"
        // is registered.
        Clip("Dance", PoseClip("Dance", "Spine", {5, 0, 0}, 1, true,
                               R"([{"time": 0.1, "method": "Step"}, {"time": 0.1, "method": "Land"},
                                   {"time": 0.2, "method": "Nobody"}])"));
        Controller("Ev", R"({"defaultState": "Stand", "crossFade": 0.1,
            "states": {"Stand": {"clip": "Stand"}, "Walk": {"clip": "Walk"}, "Jump": {"clip": "Jump"},
                       "Dance": {"clip": "Dance"}},
            "triggers": {"Walk": "Walk", "Jump": "Jump", "Dance": "Dance", "Idle": "Stand"}})");
    }
    EventLog* log = nullptr;
    Animator* Rig() {
        // Character comes first because it provides the body that the log is added to.
        Animator* a = Character("Ev");
        log = body->AddComponent<EventLog>();
        return a;
    }
};

TEST_F(EventsTest, FireOncePerCycleAtTheirTimes) {
    Animator* a = Rig();
    a->SetTrigger("Walk");
    const double started = Time::TimeSinceStart();
    Seconds(3.1f);
    ASSERT_EQ(log->Count("Step"), 3);  // 0.25, 1.25, 2.25; 3.25 is still to come
    // The accepted window for the first call is 0.25 to 0.29 s after the start. An event at 0.25 s
    // falls 12.5 frames in, so it is noticed a little late, but it may not come early.
    for (int k = 0; k < 3; ++k)  // on the frame that passes 0.25 s into each cycle
        EXPECT_NEAR(log->calls[size_t(k)].second - started, 0.25 + k + kFrame, kFrame + 1e-4) << k;
}

TEST_F(EventsTest, FireOncePerCycleInSlowMotionAndNotAtAllWhilePaused) {
    struct Case { float timeScale; float realSeconds; int expected; } cases[] = {
        {0.05f, 60.0f, 3},  // 3 s of game time: three cycles
        {0.05f, 4.0f, 0},   // 0.2 s of game time: not yet at 0.25
        {0.0f, 30.0f, 0},
    };
    for (const Case& c : cases) {
        Animator* a = Rig();
        a->SetTrigger("Walk");
        Time::SetTimeScale(c.timeScale);
        Seconds(c.realSeconds);
        // The time scale is global, so it is put back before the next case builds its own rig.
        Time::SetTimeScale(1);
        EXPECT_EQ(log->Count("Step"), c.expected) << "time scale " << c.timeScale;
        world.DestroyImmediate(body);
    }
}

TEST_F(EventsTest, AOneShotFiresItsFirstAndLastEventsOnceAndPassesItsArgument) {
    Animator* a = Rig();
    a->SetTrigger("Jump");
    // Two seconds cover the 0.5 s clip and the return to Stand. The event at time 0 and the one at
    // the clip's very end must neither be missed nor come twice.
    Seconds(2);
    EXPECT_EQ(log->Count("Step"), 1);
    EXPECT_EQ(log->Count("Land"), 1);
    EXPECT_EQ(log->Count("Score25"), 1);
    EXPECT_EQ(a->CurrentState(), "Stand");
    ASSERT_EQ(log->calls.size(), 3u);
    EXPECT_EQ(log->calls[0].first, "Step");
    EXPECT_EQ(log->calls[1].first, "Score25");
    EXPECT_EQ(log->calls[2].first, "Land");
}

TEST_F(EventsTest, AnEventThatSwitchesStateEndsTheOldClipsEvents) {
    Animator* a = Rig();
    // The trigger is set from inside the event call, while Land, due at the same 0.1 s, is still
    // waiting its turn.
    log->onStep = [&] { a->SetTrigger("Idle"); };
    a->SetTrigger("Dance");
    Seconds(1);
    EXPECT_EQ(log->Count("Step"), 1);
    EXPECT_EQ(log->Count("Land"), 0);  // same time, but its clip is no longer playing
    EXPECT_EQ(a->CurrentState(), "Stand");
}

TEST_F(EventsTest, AnEventWithoutAnOperationWarnsOnce) {
    Animator* a = Rig();
    a->SetTrigger("Dance");
    Seconds(3);
    int warnings = 0;
    for (const LogLine& l : Log::Lines())
        if (l.level == LogLevel::Warning && l.text.find("\"Nobody\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // Three cycles reach "Nobody" three times with a single warning, and the unknown method does
    // not keep Land from firing in each cycle.
    EXPECT_EQ(log->Count("Land"), 3);
}

TEST_F(EventsTest, DisabledAnimatorsFireNothing) {
    Animator* a = Rig();
    a->SetTrigger("Walk");
    // Walk is already the current state when the animator is disabled, so its event would be due
    // at 0.25 s if time still ran for it.
    a->SetEnabled(false);
    Seconds(3);
    EXPECT_EQ(log->Count("Step"), 0);
}

}  // namespace
}  // namespace vantage::test
