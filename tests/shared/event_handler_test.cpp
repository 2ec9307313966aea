// The hub as the game uses it: components that subscribe when enabled and unsubscribe when
// disabled, on a runtime stepped with a fixed frame time.
#include "game/shared/EventHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/shared/SharedTypes.h"
#include "tests/common/CaseName.h"

namespace {

using vantage::Component;
using vantage::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// Counts the deaths it hears. Unsubscribe gets the same object and method as Subscribe, since that
// pair identifies the entry to remove.
struct MissionController : Component {
    int kills = 0;
    void OnEnable() override {
        EventHandler::enemyDeath.Subscribe(this, &MissionController::EnemyDied);
    }
    void OnDisable() override {
        EventHandler::enemyDeath.Unsubscribe(this, &MissionController::EnemyDied);
    }
    void EnemyDied() { ++kills; }
};

// An enemy both raises deaths and listens for them, so it also hears its own.
struct Enemy : Component {
    int deathsHeard = 0;
    int shotsHeard = 0;
    // Optional hook that lets a test act in the middle of a raise, while later subscribers are
    // still waiting for their call.
    std::function<void()> onDeathHeard;
    void OnEnable() override {
        EventHandler::enemyDeath.Subscribe(this, &Enemy::EnemyDied);
        EventHandler::playerFired.Subscribe(this, &Enemy::OnFired);
    }
    void OnDisable() override {
        EventHandler::enemyDeath.Unsubscribe(this, &Enemy::EnemyDied);
        EventHandler::playerFired.Unsubscribe(this, &Enemy::OnFired);
    }
    void EnemyDied() {
        ++deathsHeard;
        if (onDeathHeard) onDeathHeard();
    }
    void OnFired() { ++shotsHeard; }
    // What a killing hit does: raise the death, then look at the controller.
    void Die() { EventHandler::enemyDeath.Raise(); }
};

// Keeps every amount instead of a sum, so a hit of zero still leaves a trace.
struct HealthDisplay : Component {
    std::vector<float> hits;
    void OnEnable() override {
        EventHandler::playerHit.Subscribe(this, &HealthDisplay::PlayerGetHit);
    }
    void OnDisable() override {
        EventHandler::playerHit.Unsubscribe(this, &HealthDisplay::PlayerGetHit);
    }
    void PlayerGetHit(float damage) { hits.push_back(damage); }
};

class EventHubTest : public ::testing::Test {
protected:
    // The lists are static and outlive each test, so leftovers from an earlier one would distort
    // the counts.
    void SetUp() override { EventHandler::ClearAllForTests(); }
    void TearDown() override {
        // The world is cleared first, so that components can still unsubscribe from intact lists
        // while they are destroyed.
        runtime.GetWorld().Clear();
        EventHandler::ClearAllForTests();
    }

    // The component is already subscribed when this returns. Several tests rely on that and raise
    // an event without stepping a frame first.
    template <typename T>
    T* Spawn(const std::string& name, vantage::Transform* parent = nullptr) {
        return world().CreateObject(name, parent)->AddComponent<T>();
    }
    vantage::World& world() { return runtime.GetWorld(); }

    vantage::Runtime runtime;
};

TEST_F(EventHubTest, OneKillReachesTheControllerAndEveryEnemyOnce) {
    auto* controller = Spawn<MissionController>("GameManager");
    std::vector<Enemy*> enemies = {Spawn<Enemy>("E1"), Spawn<Enemy>("E2"), Spawn<Enemy>("E3")};
    runtime.Frame(kFrame);
    // One controller and three enemies make four entries, so the single raise below has to reach
    // all of them, including the enemy that died.
    ASSERT_EQ(EventHandler::enemyDeath.Count(), 4u);

    enemies[1]->Die();

    EXPECT_EQ(controller->kills, 1);
    for (Enemy* e : enemies) EXPECT_EQ(e->deathsHeard, 1) << e->gameObject().Name();
}

TEST_F(EventHubTest, ControllerCountIsUpToDateWhenTheRaiseReturns) {
    // The enemies come first in the list here; the count must not depend on that.
    auto* enemy = Spawn<Enemy>("E1");
    auto* controller = Spawn<MissionController>("GameManager");
    enemy->Die();
    EXPECT_EQ(controller->kills, 1);
}

// Every way a component stops being active and enabled, and comes back.
struct Toggle {
    const char* name;
    // Receives both the enemy and its parent, and each case switches whichever one it is about.
    std::function<void(Enemy&, GameObject& parent, bool on)> set;
    friend void PrintTo(const Toggle& c, std::ostream* os) { *os << c.name; }
};

class ReEnableTest : public EventHubTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(ReEnableTest, ReEnabledComponentHearsEachLaterEventOnce) {
    GameObject* parent = world().CreateObject("Enemies");
    // The enemy hangs below the parent, so the Parent case can silence it without touching the
    // enemy or its own object.
    auto* enemy = Spawn<Enemy>("E1", &parent->transform());
    runtime.Frame(kFrame);

    GetParam().set(*enemy, *parent, false);
    EventHandler::SendPlayerFireEvent();
    EXPECT_EQ(enemy->shotsHeard, 0);

    GetParam().set(*enemy, *parent, true);
    runtime.Frame(kFrame);
    // Two raises tell the possible mistakes apart: a lost subscription would give 0, a doubled one
    // 4, and a correct one gives 2.
    EventHandler::SendPlayerFireEvent();
    EventHandler::SendPlayerFireEvent();
    EXPECT_EQ(enemy->shotsHeard, 2);
    EXPECT_EQ(EventHandler::playerFired.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, ReEnableTest,
    ::testing::Values(
        Toggle{"Component", [](Enemy& e, GameObject&, bool on) { e.SetEnabled(on); }},
        Toggle{"Object", [](Enemy& e, GameObject&, bool on) { e.gameObject().SetActive(on); }},
        Toggle{"Parent", [](Enemy&, GameObject& p, bool on) { p.SetActive(on); }}),
    vantage::test::CaseName());

TEST_F(EventHubTest, DestroyedSubscriberHasLeftTheList) {
    auto* enemy = Spawn<Enemy>("E1");
    auto* controller = Spawn<MissionController>("GameManager");
    // Destroy only marks the object. The frame that follows carries it out, and only then has the
    // entry left the list.
    world().Destroy(&enemy->gameObject());
    runtime.Frame(kFrame);

    ASSERT_EQ(EventHandler::enemyDeath.Count(), 1u);
    EventHandler::SendEnemyDeathEvent();
    EXPECT_EQ(controller->kills, 1);
}

TEST_F(EventHubTest, SubscriberDestroyedByAnEarlierHandlerIsStillCalledInThatRaise) {
    // Destruction waits for the end of the frame, so the raise's snapshot never dangles.
    auto* first = Spawn<Enemy>("E1");
    auto* second = Spawn<Enemy>("E2");
    // The first enemy subscribed earlier and so is called earlier, which means this runs before
    // the second has been reached.
    first->onDeathHeard = [&] { world().Destroy(&second->gameObject()); };

    first->Die();
    EXPECT_EQ(second->deathsHeard, 1);

    // The pending destruction happens here, and the count drops from 2 to 1.
    runtime.Frame(kFrame);
    EXPECT_EQ(EventHandler::enemyDeath.Count(), 1u);
}

TEST_F(EventHubTest, SceneUnloadLeavesOnlySurvivingSubscribers) {
    Spawn<Enemy>("E1");
    Spawn<HealthDisplay>("Player");
    auto* survivor = Spawn<MissionController>("Keeper");
    // This keeps the controller out of the unload. The enemy and the display lose their entries
    // during the call itself, with no frame needed.
    survivor->gameObject().DontDestroyOnLoad();

    runtime.UnloadSceneObjects();

    EXPECT_EQ(EventHandler::enemyDeath.Count(), 1u);
    EXPECT_TRUE(EventHandler::playerFired.Empty());
    EXPECT_TRUE(EventHandler::playerHit.Empty());
    EventHandler::SendEnemyDeathEvent();
    EXPECT_EQ(survivor->kills, 1);
}

TEST_F(EventHubTest, PlayerHitWithZeroDamageStillReachesTheHealthDisplay) {
    auto* display = Spawn<HealthDisplay>("Player");
    // PlayerIsHit is called on an instance, so this test needs a hub component in the world.
    auto* hub = Spawn<EventHandler>("EventHandler");

    hub->PlayerIsHit(0.0f);
    EventHandler::playerHit.Raise(12.5f);

    // Exact comparison of floats is fine here, because the amounts are passed on without
    // arithmetic.
    EXPECT_EQ(display->hits, (std::vector<float>{0.0f, 12.5f}));
}

// Listens to all six lists, so a named raise that reaches the wrong list shows.
struct Recorder {
    std::vector<std::string> heard;
    void Death() { heard.push_back("enemyDeath"); }
    void Fired() { heard.push_back("playerFired"); }
    void Hit(float d) { heard.push_back("playerHit " + std::to_string(d)); }
    void Down() { heard.push_back("enemyDown"); }
    void Target() { heard.push_back("targetHit"); }
    void Gun(int id) { heard.push_back("onGunPicked " + std::to_string(id)); }
    // There is no matching unsubscribe. The entries stay until TearDown clears the lists, so
    // nothing may raise an event after the recorder has gone out of scope.
    void SubscribeAll() {
        EventHandler::enemyDeath.Subscribe(this, &Recorder::Death);
        EventHandler::playerFired.Subscribe(this, &Recorder::Fired);
        EventHandler::playerHit.Subscribe(this, &Recorder::Hit);
        EventHandler::enemyDown.Subscribe(this, &Recorder::Down);
        EventHandler::targetHit.Subscribe(this, &Recorder::Target);
        EventHandler::onGunPicked.Subscribe(this, &Recorder::Gun);
    }
};

// Each case names the one entry it should leave, with the argument as text. A hit of 5.0f is
// recorded as "playerHit 5.000000", because std::to_string writes six decimals.
TEST_F(EventHubTest, EachRaiseReachesItsOwnListOnly) {
    auto* hub = Spawn<EventHandler>("EventHandler");
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string heard;
    };
    const Case cases[] = {
        {"SendEnemyDeathEvent", [] { EventHandler::SendEnemyDeathEvent(); }, "enemyDeath"},
        {"SendPlayerFireEvent", [] { EventHandler::SendPlayerFireEvent(); }, "playerFired"},
        {"PlayerIsHit", [&] { hub->PlayerIsHit(5.0f); }, "playerHit 5.000000"},
        {"SendEnemyDown", [] { EventHandler::SendEnemyDown(); }, "enemyDown"},
        {"targetHit", [] { EventHandler::targetHit.Raise(); }, "targetHit"},
        {"onGunPicked", [] { EventHandler::onGunPicked.Raise(4); }, "onGunPicked 4"},
    };
    Recorder recorder;
    recorder.SubscribeAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting empty for each case means the comparison catches an extra delivery to another
        // list as well as a missing one.
        recorder.heard.clear();
        c.raise();
        EXPECT_EQ(recorder.heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(EventHubTest, RaisingWithoutSubscribersHasNoEffect) {
    // This enemy listens only for deaths and shots, so none of the three raises below may reach
    // it.
    auto* enemy = Spawn<Enemy>("E1");
    EventHandler::targetHit.Raise();
    EventHandler::onGunPicked.Raise(2);
    EventHandler::SendEnemyDown();
    EXPECT_EQ(enemy->deathsHeard, 0);
    EXPECT_EQ(enemy->shotsHeard, 0);
    EXPECT_TRUE(EventHandler::targetHit.Empty());
}

TEST(SharedTypes, EventHandlerIsASceneComponentWithoutFields) {
    vantage::Runtime runtime;
    // The type has to be registered before the registry can find it by name.
    RegisterSharedTypes();
    const vantage::TypeInfo* info = vantage::TypeRegistry::Get().Find("EventHandler");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->fields.empty());
    GameObject* object = runtime.GetWorld().CreateObject("Hub");
    // The component is created through the registry entry alone, so the cast confirms that the
    // name leads to the right class.
    Component* added = info->add(*object);
    EXPECT_NE(dynamic_cast<EventHandler*>(added), nullptr);
    EXPECT_EQ(added->TypeName(), "EventHandler");
}

}  // namespace
