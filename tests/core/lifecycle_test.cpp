/*
 * Checks the order in which the engine calls component methods, and what handles and lookups see
 * as objects come and go. Most tests build a small scene in the fixture, step the runtime one
 * frame at a time and compare the journal written by Recorder components with the expected lines.
 * Take empties the journal, so a comparison covers what happened since the last Take. The final
 * test does without the fixture because it needs two runtimes with nested lifetimes.
 */
#include <gtest/gtest.h>

#include "tests/core/Recorder.h"

using namespace vantage;
using vantage::test::Journal;
using vantage::test::Recorder;
using Lines = std::vector<std::string>;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct LifecycleTest : ::testing::Test {
    // Before the runtime: members go in reverse order, and the runtime's objects write their
    // last lines (OnDisable, OnDestroy) into the journal as they go.
    Journal journal;
    Runtime runtime;
    World& world = runtime.GetWorld();
};
}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* o = world.CreateObject("A");
    o->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable"}));
    runtime.Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ABuildWakesEveryComponentBeforeEnablingAny) {
    world.BeginBuild();
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    a->AddComponent<Recorder>(journal, "a");
    b->AddComponent<Recorder>(journal, "b");
    EXPECT_TRUE(journal.lines.empty());
    // Waking waits for this call and then runs in two passes, so an OnEnable can rely on the
    // components of other objects being awake.
    world.EndBuild();
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ActivationThroughAParentReachesTheWholeSubtree) {
    GameObject* parent = world.CreateObject("P");
    GameObject* child = world.CreateObject("C", &parent->transform());
    // Switched off before the component is added; on an active object AddComponent would wake it
    // at once.
    parent->SetActive(false);
    child->AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.lines.empty()) << "an inactive object's component must not wake";
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"c.OnEnable"})) << "Awake happens once";
}

TEST_F(LifecycleTest, DisabledComponentWakesButIsNotEnabledOrStarted) {
    GameObject* o = world.CreateObject("A");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(journal, "a");
    // Set while the object is still inactive, so the component is already disabled when activation
    // wakes it.
    r->SetEnabled(false);
    o->SetActive(true);
    runtime.Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake"}));
    r->SetEnabled(true);
    // Start was put off, not lost: it comes in the first frame after the component is enabled.
    runtime.Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    auto* ra = a->AddComponent<Recorder>(journal, "a");
    b->AddComponent<Recorder>(journal, "b");
    // Uses up both Start calls, so the frame under test logs plain updates.
    runtime.Frame(kFrame);
    journal.Take();
    ObjectHandle hb = b;
    // a was created first and updates before b, so b is marked before its own Update is due.
    ra->onUpdate = [&] { world.Destroy(hb.Get()); };
    runtime.Frame(kFrame);
    // b is skipped for the rest of the frame once marked, then disabled and destroyed.
    EXPECT_EQ(journal.Take(), (Lines{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(hb) << "a handle to a destroyed object sees it gone";
    EXPECT_EQ(world.Find("B"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndInvalidatesRefs) {
    GameObject* p = world.CreateObject("P");
    GameObject* c = world.CreateObject("C", &p->transform());
    Ref<Recorder> ref = c->AddComponent<Recorder>(journal, "c");
    ObjectHandle hc = c;
    world.Destroy(p);
    // Destroy only marks; the end of this frame removes parent and child together.
    runtime.Frame(kFrame);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(ref);
    // The freed slot is reused, but the old handle must not see the new object.
    GameObject* fresh = world.CreateObject("New");
    EXPECT_FALSE(hc);
    EXPECT_NE(hc.Get(), fresh);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* a = world.CreateObject("A");
    auto* ra = a->AddComponent<Recorder>(journal, "a");
    runtime.Frame(kFrame);
    journal.Take();
    ra->onUpdate = [&] {
        ra->onUpdate = nullptr;
        world.CreateObject("B")->AddComponent<Recorder>(journal, "b");
    };
    // b wakes inside a's Update but gets neither Start nor LateUpdate in this frame.
    runtime.Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    // Pending Start calls run before the updates, so b.Start comes ahead of a.Update.
    runtime.Frame(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneUnloadKeepsSurvivorsOnly) {
    GameObject* keep = world.CreateObject("Keep");
    keep->DontDestroyOnLoad();
    world.CreateObject("Gone");
    // Takes effect at once: no frame is run before the lookups.
    runtime.UnloadSceneObjects();
    EXPECT_NE(world.FindByPath("Keep"), nullptr);
    EXPECT_EQ(world.FindByPath("Gone"), nullptr);
}

TEST_F(LifecycleTest, FindByPathSeesInactiveButFindDoesNot) {
    GameObject* level = world.CreateObject("Level1");
    GameObject* enemies = world.CreateObject("Enemies", &level->transform());
    GameObject* e3 = world.CreateObject("E3", &enemies->transform());
    // E3 keeps its own active flag; it is the inactive parent that hides it from Find.
    enemies->SetActive(false);
    EXPECT_EQ(world.FindByPath("Level1/Enemies/E3"), e3);
    EXPECT_EQ(world.Find("E3"), nullptr);
    EXPECT_EQ(world.Find("Level1/Enemies/E3"), nullptr);
    enemies->SetActive(true);
    EXPECT_EQ(world.Find("E3"), e3);
    EXPECT_EQ(e3->Path(), "Level1/Enemies/E3");
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = world.CreateObject("Off");
    off->SetActive(false);
    GameObject* o = world.CreateObject("O");
    o->AddComponent<Recorder>(journal, "o");
    journal.Take();
    // The move alone triggers OnDisable, with no frame in between, because the object becomes
    // inactive through its new parent.
    EXPECT_TRUE(o->transform().SetParent(&off->transform()));
    EXPECT_EQ(journal.Take(), (Lines{"o.OnDisable"}));
    EXPECT_FALSE(off->transform().SetParent(&o->transform())) << "a cycle is refused";
}

TEST_F(LifecycleTest, DestroyingAComponentWhileItsObjectIsTornDownIsSafe) {
    // OnDisable runs inside the object's destruction; asking to destroy a component there must
    // not leave a pointer for the next flush.
    struct SelfRemover : Component {
        // The component asks for its own removal while the world is already removing its object.
        void OnDisable() override { gameObject().GetWorld().Destroy(this); }
    };
    struct SiblingRemover : Component {
        Component* sibling = nullptr;
        // Here the request names another component of the same object, which is being torn down as
        // well.
        void OnDisable() override { gameObject().GetWorld().Destroy(sibling); }
    };
    // The first pass destroys the object directly, the second through a scene unload; OnDisable
    // runs during both teardowns.
    for (int unload = 0; unload < 2; ++unload) {
        GameObject* o = world.CreateObject("O");
        o->AddComponent<SelfRemover>();
        auto* s = o->AddComponent<SiblingRemover>();
        s->sibling = o->AddComponent<Recorder>(journal, "r");
        if (unload)
            runtime.UnloadSceneObjects();
        else
            world.DestroyImmediate(o);
        runtime.Frame(kFrame);  // the flush must find nothing dangling
        EXPECT_EQ(world.Find("O"), nullptr);
    }
}

TEST_F(LifecycleTest, AHandleToADestroyedObjectDoesNotSeeTheObjectThatTakesItsSlot) {
    GameObject* old = world.CreateObject("Old");
    Ref<Recorder> ref = old->AddComponent<Recorder>(journal, "old");
    ObjectHandle handle = old;
    world.Destroy(old);
    runtime.Frame(kFrame);
    GameObject* fresh = world.CreateObject("Fresh");
    fresh->AddComponent<Recorder>(journal, "fresh");
    // Without a shared slot the null results below would prove nothing, so the test stops here if
    // the index differs.
    ASSERT_EQ(fresh->Id().index, handle.Id().index) << "the freed slot is the one reused";
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.Resolve(handle.Id()), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ObjectHandle(fresh).Get(), fresh);
}

TEST(Worlds, AHandleResolvesOnlyInTheWorldItWasTakenIn) {
    Runtime first;
    ObjectHandle mine = first.GetWorld().CreateObject("Mine");
    {
        Runtime second;  // current until it ends
        GameObject* theirs = second.GetWorld().CreateObject("Theirs");
        // Both worlds gave their first object the same index and generation, so those two numbers
        // cannot tell the objects apart; the lookups below have to go by the world too.
        ASSERT_EQ(theirs->Id().index, mine.Id().index);
        ASSERT_EQ(theirs->Id().generation, mine.Id().generation);
        EXPECT_EQ(mine.Get(), nullptr);
        EXPECT_EQ(second.GetWorld().Resolve(mine.Id()), nullptr);
        EXPECT_EQ(ObjectHandle(theirs).Get(), theirs);
    }
    // With the second runtime gone the first is current again, and the same handle resolves.
    ASSERT_NE(mine.Get(), nullptr);
    EXPECT_EQ(mine.Get()->Name(), "Mine");
}
