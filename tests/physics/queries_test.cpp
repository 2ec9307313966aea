/*
 * Checks the ray, box cast and overlap queries: what they hit, what they report and what they
 * filter out. Most tests place colliders at positions that make the expected distance simple
 * arithmetic, then query without running a step, so the queries must reflect the objects as they
 * are at that moment. Further tests cover layer masks, triggers, invalid input, and colliders that
 * are disabled or destroyed. The last two run without a physics system, where queries must find
 * nothing and components must still accept calls.
 */
#include <algorithm>
#include <cmath>

#include "tests/common/ExpectNear.h"
#include "tests/physics/PhysicsFixture.h"

using namespace vantage;
using vantage::test::PhysicsFixture;
using vantage::testing::ExpectNear;

namespace {

constexpr float kTol = 1e-3f;

// Overlap results are compared by sorted name, so the tests do not depend on the order in which
// colliders are found. Duplicates are kept, so a collider reported twice makes the comparison
// fail.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().Name());
    std::sort(out.begin(), out.end());
    return out;
}

using QueriesTest = PhysicsFixture;

}  // namespace

TEST_F(QueriesTest, RayHitOnAStaticBoxReportsPointNormalDistanceAndNoBody) {
    BoxCollider* wall = Box("Wall", Vec3(0, 0, 5));
    // The distance must come out in world units, 5 - 0.5 = 4.5, and not as a multiple of the
    // direction's length, which would give 2.25.
    auto hit = Physics::Raycast(Vec3(0), Vec3(0, 0, 2));  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), wall);
    EXPECT_EQ(hit->gameObject.Get(), &wall->gameObject());
    EXPECT_EQ(hit->rigidbody.Get(), nullptr);
    ExpectNear(hit->point, Vec3(0, 0, 4.5f), kTol);
    ExpectNear(hit->normal, Vec3(0, 0, -1), kTol);
    EXPECT_NEAR(hit->distance, 4.5f, kTol);
}

TEST_F(QueriesTest, RayHitOnASphereFromTheSideHasTheSurfaceNormal) {
    SphereCollider* ball = Sphere("Ball", Vec3(0, 0, 0), 1);
    // The ball has a Rigidbody, so unlike the wall in the test above the hit must name it. No step
    // has run, so the query itself has to see the new body.
    Rigidbody* rb = Body(ball, false, false);
    auto hit = Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), ball);
    EXPECT_EQ(hit->rigidbody.Get(), rb);
    ExpectNear(hit->point, Vec3(-1, 0, 0), kTol);
    ExpectNear(hit->normal, Vec3(-1, 0, 0), kTol);
    // The ray starts 5 from the centre and the radius is 1, which leaves 4; the normal points back
    // at the ray.
    EXPECT_NEAR(hit->distance, 4, kTol);
}

TEST_F(QueriesTest, ColliderOnAChildBelongsToTheAncestorsRigidbody) {
    GameObject* root = Object("Car", Vec3(0, 0, 10));
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* door = Object("Door", Vec3(2, 0, 10), &root->transform());
    auto* box = door->AddComponent<BoxCollider>();
    // The root's own box spans x from -0.5 to 0.5, so the ray at x = 2 can only meet the door.
    root->AddComponent<BoxCollider>();

    auto hit = Physics::Raycast(Vec3(2, 0, 0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), box);
    // The hit names the object that holds the collider, while the rigidbody comes from the
    // ancestor.
    EXPECT_EQ(hit->gameObject.Get(), door);
    EXPECT_EQ(hit->rigidbody.Get(), rb);
    EXPECT_NEAR(hit->distance, 9.5f, kTol);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_EQ(physics.BodyCount(), 1) << "both colliders form one body";
}

TEST_F(QueriesTest, CentreAndSizeFollowTheLossyScale) {
    GameObject* parent = Object("Parent", Vec3(0, 0, 5));
    parent->transform().SetLocalScale(Vec3(2));
    GameObject* child = Object("Child", Vec3(0, 0, 5), &parent->transform());
    auto* box = child->AddComponent<BoxCollider>();
    box->center = Vec3(0, 0, 0.5f);  // one world unit ahead at scale 2
    auto hit = Physics::Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, kTol);  // centre 6, half size 1
    // The bounds must agree with the ray: centre 6 and half size 1 give z from 5 to 7.
    ColliderBounds b = box->WorldBounds();
    ExpectNear(b.min, Vec3(-1, -1, 5), kTol);
    ExpectNear(b.max, Vec3(1, 1, 7), kTol);
}

TEST_F(QueriesTest, CapsuleLiesAlongItsDirection) {
    GameObject* o = Object("Log", Vec3(0));
    auto* capsule = o->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x.
    capsule->direction = 0;
    capsule->height = 4;
    capsule->radius = 0.5f;
    auto alongAxis = Physics::Raycast(Vec3(10, 0, 0), Vec3(-1, 0, 0));
    auto across = Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(alongAxis && across);
    // The height of 4 includes the round ends, so the tip is at 2 and not at 2 plus the radius.
    EXPECT_NEAR(alongAxis->point.x, 2.0f, kTol);
    EXPECT_NEAR(across->point.y, 0.5f, kTol);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 10, 2.2f), Vec3(0, -1, 0))) << "no wider than its radius";
}

// One target and one set of query filters per row. The global trigger setting only decides the
// outcome for UseGlobal; Ignore and Collide override it, and neither lets a collider through that
// the layer mask rejects.
struct MaskCase {
    const char* name;
    int layer;
    bool trigger;
    // The mask is a signed int, so layer 31 makes it negative. Matching has to test for nonzero
    // bits, not for a positive result.
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    bool hit;
};

TEST_F(QueriesTest, LayerMasksAndTriggerChoiceFilterHits) {
    using Q = QueryTriggerInteraction;
    const MaskCase cases[] = {
        {"default layer, all layers", 0, false, layers::kAll, Q::UseGlobal, true, true},
        {"layer in the mask", 9, false, layers::Bit(9), Q::UseGlobal, true, true},
        {"layer not in the mask", 9, false, layers::Bit(0) | layers::Bit(11), Q::UseGlobal, true, false},
        {"layer cut out of all layers", 9, false, layers::kAll & ~layers::Bit(9), Q::UseGlobal, true, false},
        {"top layer (sign bit)", 31, false, layers::Bit(31), Q::UseGlobal, true, true},
        {"empty mask", 0, false, 0, Q::UseGlobal, true, false},
        {"trigger, global on", 0, true, layers::kAll, Q::UseGlobal, true, true},
        {"trigger, global off", 0, true, layers::kAll, Q::UseGlobal, false, false},
        {"trigger, ignored", 0, true, layers::kAll, Q::Ignore, true, false},
        {"trigger, asked for though global off", 0, true, layers::kAll, Q::Collide, false, true},
        {"solid, triggers ignored", 0, false, layers::kAll, Q::Ignore, true, true},
        {"trigger on a masked layer", 12, true, layers::Bit(9), Q::Collide, true, false},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* box = Box("Target", Vec3(0, 0, 5), Vec3(1), c.layer);
        box->isTrigger = c.trigger;
        physics.SetQueriesHitTriggers(c.globalHitsTriggers);
        // The three kinds of query must all filter alike, so each row runs through the ray, the
        // list of hits and the overlap box.
        EXPECT_EQ(bool(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), kInfinity, c.mask, c.triggers)), c.hit);
        EXPECT_EQ(Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1), kInfinity, c.mask, c.triggers).size(), c.hit ? 1u : 0u);
        EXPECT_EQ(Physics::OverlapBox(Vec3(0, 0, 5), Vec3(0.2f), Quat(1, 0, 0, 0), c.mask, c.triggers).size(),
                  c.hit ? 1u : 0u);
        // The next row puts its target in the same place, so this one must be gone first or it
        // would be hit as well.
        world.DestroyImmediate(&box->gameObject());
    }
}

TEST_F(QueriesTest, AFilteredNearColliderDoesNotHideAFarOne) {
    Box("Near", Vec3(0, 0, 3), Vec3(1), 9);
    Box("NearTrigger", Vec3(0, 0, 4), Vec3(1))->isTrigger = true;
    Box("Far", Vec3(0, 0, 8), Vec3(1), 0);
    // The first box fails the layer mask and the second fails the trigger choice. Filtering has to
    // happen while searching: taking the nearest hit and then rejecting it would report nothing.
    auto hit = Physics::Raycast(Vec3(0), Vec3(0, 0, 1), kInfinity, layers::Bit(0), QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Far");
}

TEST_F(QueriesTest, RaycastAllListsEveryColliderNearestFirstWithinTheDistance) {
    // Created out of order on purpose, so the sorted result cannot come from creation order.
    for (const auto& [name, z] : {std::pair{"C", 9.0f}, {"A", 3.0f}, {"B", 6.0f}}) Box(name, Vec3(0, 0, z));
    Box("Aside", Vec3(3, 0, 4));
    auto hits = Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "A");
    EXPECT_EQ(hits[1].gameObject->Name(), "B");
    EXPECT_EQ(hits[2].gameObject->Name(), "C");
    EXPECT_NEAR(hits[0].distance, 2.5f, kTol);
    EXPECT_NEAR(hits[1].distance, 5.5f, kTol);
    EXPECT_NEAR(hits[2].distance, 8.5f, kTol);
    // With a reach of 6, the hits at 2.5 and 5.5 count and the one at 8.5 does not.
    EXPECT_EQ(Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1), 6).size(), 2u);
}

TEST_F(QueriesTest, UnusableRaysFindNothing) {
    Box("Wall", Vec3(0, 0, 5));
    // The wall's face is at 4.5, just beyond the reach of 4.4. The rays after it have no
    // direction, no positive length or a NaN, and must report a miss.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 4.4f));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 100));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 0));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), -3));
    EXPECT_FALSE(Physics::Raycast(Vec3(NAN, 0, 0), Vec3(0, 0, 1)));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), NAN));
    EXPECT_TRUE(Physics::RaycastAll(Vec3(0), Vec3(0), 100).empty());
}

TEST_F(QueriesTest, QueriesSeeAStaticColliderWhereItsTransformIsNow) {
    BoxCollider* wall = Box("Wall", Vec3(0, 0, 5));
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    // No step runs after the move, so the query must bring the static collider up to date itself,
    // clearing the old place as well as filling the new one.
    wall->transform().SetPosition(Vec3(10, 0, 5));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    auto hit = Physics::Raycast(Vec3(10, 0, 0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, kTol);
    wall->size = Vec3(1, 1, 3);  // a changed size is picked up too
    hit = Physics::Raycast(Vec3(10, 0, 0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    // A depth of 3 puts the near face at 5 - 1.5 = 3.5.
    EXPECT_NEAR(hit->distance, 3.5f, kTol);
}

TEST_F(QueriesTest, GoneDisabledAndInactiveCollidersAreNotHit) {
    BoxCollider* a = Box("A", Vec3(0, 0, 5));
    // Kept until after the object is destroyed, to check that the references in an old hit turn
    // null instead of dangling.
    auto hit = Physics::Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);

    // Disabling the component and deactivating its object are separate switches; each must hide
    // the collider at once and bring it back when undone.
    a->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    a->SetEnabled(true);
    a->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    a->gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));

    world.Destroy(&a->gameObject());
    // Destroy waits for the end of the frame, so a step is needed here. DestroyImmediate below
    // must take effect without one.
    Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    EXPECT_EQ(hit->collider.Get(), nullptr) << "a kept hit sees its collider gone";
    EXPECT_EQ(hit->gameObject.Get(), nullptr);

    BoxCollider* b = Box("B", Vec3(0, 0, 5));
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    world.DestroyImmediate(&b->gameObject());
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 0, 5), 2).empty());
    EXPECT_EQ(physics.BodyCount(), 0);
}

TEST_F(QueriesTest, BoxCastStopsWhereTheBoxFirstTouches) {
    BoxCollider* wall = Box("Wall", Vec3(0, 0, 5), Vec3(4, 4, 1));
    auto hit = Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), wall);
    // The distance is how far the box's centre travels: its front starts at 0.5 and meets the wall
    // at 4.5. The hit point lies on the wall's face, not at the centre.
    EXPECT_NEAR(hit->distance, 4.0f, 0.01f);
    ExpectNear(hit->normal, Vec3(0, 0, -1), 0.01f);
    EXPECT_NEAR(hit->point.z, 4.5f, 0.01f);

    // Turned 45 degrees the box reaches half a diagonal ahead.
    auto turned = Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0, 0, 1), math::Euler(0, 45, 0));
    ASSERT_TRUE(turned);
    // Half the diagonal of a unit square is sqrt(0.5) = 0.71, so the turned box stops after about
    // 3.79.
    EXPECT_NEAR(turned->distance, 4.5f - std::sqrt(0.5f), 0.01f);
}

TEST_F(QueriesTest, BoxCastMissesWhatIsOutOfReachMaskedOrBeside) {
    Box("Wall", Vec3(0, 0, 5), Vec3(1), 9);
    // The box would touch after exactly 4, so a reach of 3.9 falls short.
    EXPECT_FALSE(Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0, 0, 1), Quat(1, 0, 0, 0), 3.9f));
    EXPECT_FALSE(Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0, 0, 1), Quat(1, 0, 0, 0), kInfinity,
                                  layers::kAll & ~layers::Bit(9)));
    // At x = 1.1 the swept box starts at 0.6 and passes the wall, which ends at 0.5, by a tenth.
    // At 0.9 it starts at 0.4 and clips the edge.
    EXPECT_FALSE(Physics::BoxCast(Vec3(1.1f, 0, 0), Vec3(0.5f), Vec3(0, 0, 1)));
    EXPECT_TRUE(Physics::BoxCast(Vec3(0.9f, 0, 0), Vec3(0.5f), Vec3(0, 0, 1)));
    EXPECT_FALSE(Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0)));
}

TEST_F(QueriesTest, BoxCastFromInsideAColliderHitsAtOnce) {
    BoxCollider* rock = Box("Rock", Vec3(0, 0, 0.8f));
    // The rock begins at z = 0.3, inside the box that reaches 0.5. The cast moves away from it, so
    // only the starting overlap can give this hit, with a distance of zero.
    auto hit = Physics::BoxCast(Vec3(0), Vec3(0.5f), Vec3(0, 0, -1), Quat(1, 0, 0, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), rock);
    EXPECT_EQ(hit->distance, 0);
}

TEST_F(QueriesTest, OverlapBoxFindsEveryColliderItTouchesOnce) {
    Box("Inside", Vec3(0));
    Box("Across", Vec3(1.2f, 0, 0));      // half in the query box
    Box("Outside", Vec3(3, 0, 0));
    // It begins at z = 1.35. The query box reaches 1 when straight, but its corner reaches sqrt(2)
    // = 1.41 once turned by 45 degrees.
    Box("Corner", Vec3(0, 0, 1.85f));     // only reached by the turned box's corner
    // Lies inside the query box, so only the layer mask can keep it out of the results.
    Box("Masked", Vec3(0, 0.5f, 0), Vec3(0.5f), 9);
    GameObject* car = Object("Car", Vec3(0, 0, -1));
    car->AddComponent<Rigidbody>()->isKinematic = true;
    // Wheel and Seat share the car's single body, yet each must be listed. The car has no collider
    // of its own, so its name must not appear.
    Object("Wheel", Vec3(-0.5f, 0, -1), &car->transform())->AddComponent<SphereCollider>()->radius = 0.3f;
    Object("Seat", Vec3(0.5f, 0, -1), &car->transform())->AddComponent<SphereCollider>()->radius = 0.3f;

    const int notNine = layers::kAll & ~layers::Bit(9);
    EXPECT_EQ(Names(Physics::OverlapBox(Vec3(0), Vec3(1), Quat(1, 0, 0, 0), notNine)),
              (std::vector<std::string>{"Across", "Inside", "Seat", "Wheel"}));
    EXPECT_EQ(Names(Physics::OverlapBox(Vec3(0), Vec3(1), math::Euler(0, 45, 0), notNine)),
              (std::vector<std::string>{"Across", "Corner", "Inside", "Seat", "Wheel"}));
    EXPECT_EQ(Names(Physics::OverlapBox(Vec3(0), Vec3(1), Quat(1, 0, 0, 0), layers::Bit(9))),
              (std::vector<std::string>{"Masked"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(3, 0, 0), 0.6f)), (std::vector<std::string>{"Outside"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(6, 0, 0), 1).empty());
}

TEST(QueriesWithoutPhysics, FindNothingAndKeepBodyValues) {
    // No physics system is added, so the static queries have nothing to ask and must report a
    // miss.
    Runtime runtime;
    GameObject* o = runtime.GetWorld().CreateObject("Box");
    o->transform().SetPosition(Vec3(0, 0, 5));
    o->AddComponent<BoxCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    EXPECT_TRUE(Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1)).empty());
    EXPECT_FALSE(Physics::BoxCast(Vec3(0), Vec3(1), Vec3(0, 0, 1)));
    EXPECT_TRUE(Physics::OverlapBox(Vec3(0, 0, 5), Vec3(1)).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 0, 5), 1).empty());
    // Nothing to check afterwards; the call just has to return without a system present.
    Physics::SetIgnoreLayerCollision(1, 2);
    rb->AddForce(Vec3(1, 0, 0), ForceMode::VelocityChange);
    // The component keeps the velocity itself while no system simulates it.
    EXPECT_EQ(rb->Velocity(), Vec3(1, 0, 0));
    runtime.RunFrames(3, 0.02f);
    // Despite that velocity and the Rigidbody, nothing moves the object, as frames alone do not
    // run physics.
    EXPECT_EQ(o->transform().Position(), Vec3(0, 0, 5));
}

TEST(QueriesWithoutPhysics, AComponentOutlivingItsSystemIsSafe) {
    Runtime runtime;
    auto physics = std::make_unique<PhysicsSystem>();
    runtime.AddSystem(physics.get());
    GameObject* o = runtime.GetWorld().CreateObject("Ball");
    o->AddComponent<SphereCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    runtime.RunFrames(2, 0.02f);
    // Ends the system while the collider and body still exist. The force, the destruction and the
    // last frame after this must not reach back into the deleted system; the test passes by
    // getting through them.
    physics.reset();  // leaves the runtime on its way out
    EXPECT_TRUE(runtime.Systems().empty());
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)));
    rb->AddForce(Vec3(0, 1, 0), ForceMode::Impulse);
    runtime.GetWorld().Destroy(o);
    runtime.RunFrames(1, 0.02f);
}
