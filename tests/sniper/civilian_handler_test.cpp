// Civilians and hostages: their activities, falling when shot, and fleeing when the captor falls.
#include <set>

#include "game/sniper/AnimationTriggers.h"
#include "tests/sniper/enemy_fixture.h"

namespace enemy_test {
namespace {

struct Civilians : SniperFixture {
    // The state is set after AddComponent, so the activity can only be read from it later. Tests
    // run at least one frame before they expect its trigger or send the civilian an event.
    CivilianHandler* MakeCivilian(const std::string& name, States state, Vec3 at = Vec3(0)) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        AddAnimatedBody(*o);
        CivilianHandler* c = o->AddComponent<CivilianHandler>();
        c->civilianState = state;
        return c;
    }
};

struct ActivityCase {
    States state;
    // May hold none, one or two names. The test joins two as "walk_with_Call>Walk" and would not
    // look at a third.
    std::vector<std::string> triggers;  // in the order they are set
};

// Rows stand in the numeric order of States, one for each value; the test below checks both the
// count and each row's position.
const ActivityCase kActivities[] = {
    {States::Cover, {"Cover"}},
    {States::idle, {"Idle"}},
    {States::walk, {"Walk"}},
    {States::run, {"Run"}},
    {States::hostaged, {"Hostage"}},
    {States::Fire, {"Fire"}},
    {States::Rifleidle, {}},
    {States::walkwithPhone, {"walk_with_Call", "Walk"}},
    {States::Ragdolled, {}},
    {States::pistolIdle, {"pistolIdle"}},
};

TEST_F(Civilians, StartPlaysTheEditorActivity) {
    // Stops the test when a state is added without a row here, before the rows are compared one by
    // one.
    ASSERT_EQ(std::size(kActivities), size_t(kCivilianStateCount));
    std::vector<CivilianHandler*> civilians;
    for (const ActivityCase& a : kActivities)
        civilians.push_back(MakeCivilian("C" + std::to_string(int(a.state)), a.state, Vec3(0, 0, 1)));
    Run(1);
    for (size_t i = 0; i < std::size(kActivities); ++i) {
        SCOPED_TRACE("state " + std::to_string(int(kActivities[i].state)));
        EXPECT_EQ(int(kActivities[i].state), int(i));
        const auto& t = kActivities[i].triggers;
        std::string expected = t.empty() ? kNoTrigger : t.size() == 1 ? t[0] : t[0] + ">" + t[1];
        EXPECT_EQ(State(*civilians[i]), expected);
        // Walking activities only animate.
        EXPECT_EQ(civilians[i]->transform().Position(), Vec3(0, 0, 1));
    }
}

TEST_F(Civilians, ShotCivilianFallsIsPushedForAQuarterSecondAndRaisesNothing) {
    MakeMission(1);
    int raised = 0;
    // Counts both kill events in one number, so a single 0 at the end rules out either. It
    // subscribes on enable and leaves on disable, so the shared events do not keep a pointer to a
    // disabled listener.
    struct Listener : Component {
        int* raised = nullptr;
        void Any() { ++*raised; }
        void OnEnable() override {
            EventHandler::enemyDeath.Subscribe(this, &Listener::Any);
            EventHandler::enemyDown.Subscribe(this, &Listener::Any);
        }
        void OnDisable() override {
            EventHandler::enemyDeath.Unsubscribe(this, &Listener::Any);
            EventHandler::enemyDown.Unsubscribe(this, &Listener::Any);
        }
    };
    Listener* listener = world().CreateObject("Listener")->AddComponent<Listener>();
    // Any() writes through this pointer, so it has to be set before either event can be raised.
    listener->raised = &raised;
    CivilianHandler* c = MakeCivilian("Walker", States::walk);
    Rigidbody* arm = MakeBodyPart(*c, "Arm");
    Frames(64);
    c->GetRagdollInfo(arm, &arm->transform(), Vec3(0, 0, 2), Vec3(1, 1, 1));
    EXPECT_EQ(c->civilianState, States::Ragdolled);
    EXPECT_FALSE(AnimatorOf(*c).Enabled());
    EXPECT_TRUE(IsRagdolled(*c));
    EXPECT_EQ(c->hit_Transform.Get(), &arm->gameObject());
    EXPECT_EQ(c->hit_Point, Vec3(1, 1, 1));
    // A quarter of a second is 16 frames at 64 a second: after 15 the push is still on, and the
    // 16th ends it.
    Frames(15);
    EXPECT_TRUE(c->isRagdoll);
    Frames(1);
    EXPECT_FALSE(c->isRagdoll);
    Run(1);
    // The 2 is the z of the direction passed to GetRagdollInfo, so the speed grows with that
    // vector's length: 15 * 1.5 * 2 = 45 along z.
    EXPECT_NEAR(arm->Velocity().z, 15 * 1.5f * 2, 1e-3f);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(FailureShown(), "");
}

TEST_F(Civilians, HostageRunsForwardOnceItsCaptorIsShotDown) {
    CivilianHandler* hostage = MakeCivilian("Hostage", States::hostaged, Vec3(0, 0, 1));
    // Turned away from the world's z axis so that running along its own forward direction can be
    // told from running along +z: x must grow while z stays 1.
    hostage->transform().SetRotation(math::Euler(0, 90, 0));  // facing +x
    EnemyBehaviour* captor = MakeCharacter("Captor");
    captor->active_State = enemyStates::TakeHostage;
    captor->isCivil = true;
    captor->civil = hostage;
    Run(1);
    EXPECT_EQ(hostage->transform().Position(), Vec3(0, 0, 1));
    // The hostage is never called directly. The captor's fall reaches it through the captor's
    // civil field, and its state and trigger have changed by the time this call returns.
    captor->GetRagdollInfo(500, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(hostage->civilianState, States::run);
    EXPECT_EQ(State(*hostage), "Run");
    EXPECT_TRUE(hostage->isRun);
    Run(2);
    // Two seconds of running cover 2 units, a speed of 1 unit a second.
    EXPECT_NEAR(hostage->transform().Position().x, 2, 1e-3f);
    EXPECT_NEAR(hostage->transform().Position().z, 1, 1e-3f);
}

TEST_F(Civilians, RunOnEnemyDownRunsAndShootingARunnerKeepsItsRootMoving) {
    CivilianHandler* c = MakeCivilian("Runner", States::idle);
    Frames(1);
    c->RunOnEnemyDown();
    Run(1);
    EXPECT_NEAR(c->transform().Position().z, 1, 1e-3f);
    // No body part is given here, and the fall must cope with that. The root was at z = 1 and
    // still gains another unit in the next second, since being shot does not end the run.
    c->GetRagdollInfo(nullptr, nullptr, Vec3(0, 0, 1), Vec3(0));
    Run(1);
    EXPECT_NEAR(c->transform().Position().z, 2, 1e-3f);
}

TEST_F(Civilians, ShotsHeardChangeNothing) {
    CivilianHandler* c = MakeCivilian("Walker", States::walk);
    Frames(1);
    EventHandler::SendPlayerFireEvent();
    EXPECT_EQ(c->civilianState, States::walk);
    EXPECT_EQ(State(*c), "Walk");
    // The civilian does subscribe to the shot, although it does not react to it; switching its
    // object off must bring the count back to 0, or the event would go on calling an inactive
    // character.
    EXPECT_EQ(EventHandler::playerFired.Count(), 1u);
    c->gameObject().SetActive(false);
    EXPECT_EQ(EventHandler::playerFired.Count(), 0u);
}

TEST(CivilianTriggerNames, ListHoldsExactlyTheTriggersTheActivitiesSet) {
    std::set<std::string> fromActivities;
    for (const ActivityCase& a : kActivities) fromActivities.insert(a.triggers.begin(), a.triggers.end());
    std::set<std::string> listed(AnimationTriggers::kCivilianTriggers.begin(),
                                 AnimationTriggers::kCivilianTriggers.end());
    EXPECT_EQ(listed, fromActivities);
    // Sets swallow repeats, so the comparison above would miss a name listed twice. Equal sizes
    // rule that out. On the activities' side repeats are expected: "Walk" occurs in two rows.
    EXPECT_EQ(listed.size(), AnimationTriggers::kCivilianTriggers.size());
}

}  // namespace
}  // namespace enemy_test
