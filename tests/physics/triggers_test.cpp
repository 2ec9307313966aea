/*
 * Moves colliders in and out of triggers and compares the recorded lines with an exact list. Every
 * log made by Listen writes to the one shared list, so a comparison also checks the order in which
 * the sides are told. A line is the listener's label, "<" and the name of the other collider's
 * object. Take empties the list, so each check covers only what happened since the previous one.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace vantage;
using vantage::test::PhysicsFixture;
using vantage::test::TriggerLog;
using Lines = std::vector<std::string>;

namespace {

struct TriggersTest : PhysicsFixture {
    Lines seen;

    TriggerLog* Listen(GameObject& o, const char* label) {
        auto* log = o.AddComponent<TriggerLog>();
        log->seen = &seen;
        log->label = label;
        return log;
    }
    // The list itself stays in place and is only emptied, so the pointers held by the logs remain
    // valid.
    Lines Take() { return std::exchange(seen, {}); }
    // Setting the position alone reports nothing; the step that follows finds the overlap.
    void MoveTo(Collider* c, const Vec3& p) {
        c->transform().SetPosition(p);
        Steps(1);
    }
};

/// Destroys whatever enters its trigger at once, as a bullet that hits something would.
struct DestroyEntering : Component {
    // The object goes at once, not at the end of the step, so other must not be used after this
    // call, and reports still due in the same step may concern a collider that is gone.
    void OnTriggerEnter(Collider& other) override {
        gameObject().GetWorld().DestroyImmediate(&other.gameObject());
    }
};

}  // namespace

TEST_F(TriggersTest, EnteringATriggerIsReportedOnceToBothSidesPerEntry) {
    BoxCollider* zone = Box("Zone", Vec3(0), Vec3(2));
    zone->isTrigger = true;
    Listen(zone->gameObject(), "zone");
    SphereCollider* ball = Sphere("Ball", Vec3(-5, 0, 0));
    Body(ball, true);
    Listen(ball->gameObject(), "ball");

    Steps(3);
    EXPECT_TRUE(Take().empty());
    MoveTo(ball, Vec3(-1.2f, 0, 0));  // just touching the edge region
    EXPECT_EQ(Take(), (Lines{"zone<Ball", "ball<Zone"}));
    for (float x : {-0.5f, 0.0f, 0.5f}) MoveTo(ball, Vec3(x, 0, 0));
    Steps(10);
    EXPECT_TRUE(Take().empty()) << "staying inside is not a new entry";
    // Leaving adds no line, so the list checked below holds the second entry alone.
    MoveTo(ball, Vec3(5, 0, 0));
    MoveTo(ball, Vec3(0, 0, 0));
    EXPECT_EQ(Take(), (Lines{"zone<Ball", "ball<Zone"})) << "coming back is";
}

TEST_F(TriggersTest, ABodyFallingThroughATriggerIsReportedOnce) {
    BoxCollider* zone = Box("Zone", Vec3(0, 5, 0), Vec3(4, 1, 4));
    zone->isTrigger = true;
    Listen(zone->gameObject(), "zone");
    Ground();
    // This body is left to the simulation, unlike the bodies moved by hand in the other tests. The
    // ball has no log, so one line is expected.
    Body(Sphere("Ball", Vec3(0, 8, 0)));
    Seconds(3);
    EXPECT_EQ(Take(), (Lines{"zone<Ball"}));
}

TEST_F(TriggersTest, ATriggerOnABodysChildAlsoTellsTheBodysObject) {
    BoxCollider* wall = Box("Wall", Vec3(0, 0, 5), Vec3(4, 4, 1));
    Listen(wall->gameObject(), "wall");
    GameObject* bullet = Object("Bullet", Vec3(0));
    bullet->AddComponent<Rigidbody>()->isKinematic = true;
    Listen(*bullet, "bullet");
    // Only Bullet carries the Rigidbody, while the trigger sits on its child. The wall is told of
    // Tip, the object of the collider, not of Bullet.
    GameObject* tip = Object("Tip", Vec3(0), &bullet->transform());
    auto* tipCollider = tip->AddComponent<SphereCollider>();
    tipCollider->radius = 0.1f;
    tipCollider->isTrigger = true;
    Listen(*tip, "tip");
    Steps(1);
    bullet->transform().SetPosition(Vec3(0, 0, 4.55f));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"tip<Wall", "bullet<Wall", "wall<Tip"}));
}

TEST_F(TriggersTest, TwoTriggersMeetingTellEachOther) {
    BoxCollider* hitbox = Box("EnemyHitbox", Vec3(0, 0, 5));
    hitbox->isTrigger = true;
    Listen(hitbox->gameObject(), "enemy");
    SphereCollider* bullet = Sphere("Bullet", Vec3(0), 0.1f);
    bullet->isTrigger = true;
    Body(bullet, true);
    Listen(bullet->gameObject(), "bullet");
    MoveTo(bullet, Vec3(0, 0, 5));
    EXPECT_EQ(Take(), (Lines{"enemy<Bullet", "bullet<EnemyHitbox"}));
}

TEST_F(TriggersTest, NothingIsReportedWithoutARigidbodyOrAcrossIgnoredLayers) {
    // Two different reasons for silence are set up: zone and door both lack a body, and the ball
    // has one but its layer 7 ignores the zone's layer 4.
    BoxCollider* zone = Box("Zone", Vec3(0), Vec3(2), 4);
    zone->isTrigger = true;
    Listen(zone->gameObject(), "zone");
    BoxCollider* door = Box("Door", Vec3(5, 0, 0));  // static: moved by hand, carries no body
    Listen(door->gameObject(), "door");
    SphereCollider* ball = Sphere("Ball", Vec3(-5, 0, 0));
    ball->gameObject().SetLayer(7);
    Body(ball, true);
    physics.SetIgnoreLayerCollision(4, 7);
    Steps(1);
    MoveTo(door, Vec3(0));
    MoveTo(ball, Vec3(0));
    Steps(3);
    EXPECT_TRUE(Take().empty());

    // The ball is already inside, so lifting the rule counts as an entry. The door overlaps the
    // zone as well but still has no body, so it stays unreported.
    physics.SetIgnoreLayerCollision(4, 7, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone<Ball"}));
}

TEST_F(TriggersTest, OnlyActiveEnabledComponentsHear) {
    BoxCollider* zone = Box("Zone", Vec3(0), Vec3(2));
    zone->isTrigger = true;
    Listen(zone->gameObject(), "on");
    // Both logs sit on the same object, so being enabled is judged for each component, not for the
    // object.
    Listen(zone->gameObject(), "off")->SetEnabled(false);
    SphereCollider* ball = Sphere("Ball", Vec3(-5, 0, 0));
    Body(ball, true);
    MoveTo(ball, Vec3(0));
    EXPECT_EQ(Take(), (Lines{"on<Ball"}));
}

TEST_F(TriggersTest, AHandlerDestroyingTheEnteringObjectMidStepIsSafe) {
    BoxCollider* zone = Box("Zone", Vec3(0), Vec3(4));
    zone->isTrigger = true;
    zone->gameObject().AddComponent<DestroyEntering>();
    Listen(zone->gameObject(), "zone");  // after the destroyer: must not see a dangling collider
    std::vector<SphereCollider*> balls;
    // The balls sit at heights 0, 1 and 2 and are moved in together, so each is destroyed while
    // reports about the others may still be due.
    for (int i = 0; i < 3; ++i) {
        SphereCollider* b = Sphere("Ball", Vec3(-6, float(i), 0), 0.3f);
        Body(b, true);
        Listen(b->gameObject(), "ball");
        balls.push_back(b);
    }
    Steps(1);
    for (SphereCollider* b : balls) b->transform().SetPosition(Vec3(0, b->transform().Position().y, 0));
    Steps(3);
    EXPECT_TRUE(Take().empty());
    // Only the zone is left, so destroying the balls also took their bodies out of the simulation.
    EXPECT_EQ(physics.BodyCount(), 1);
}

TEST_F(TriggersTest, ADisabledAndReenabledColliderEntersAgain) {
    BoxCollider* zone = Box("Zone", Vec3(0), Vec3(2));
    zone->isTrigger = true;
    Listen(zone->gameObject(), "zone");
    SphereCollider* ball = Sphere("Ball", Vec3(0));
    Body(ball, true);
    // The ball starts inside the zone, and the first step already counts that as an entry.
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone<Ball"}));
    ball->SetEnabled(false);
    // A step with the collider off ends the overlap, so enabling it again begins a new one.
    Steps(1);
    ball->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone<Ball"}));
}
