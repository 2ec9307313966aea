/*
 * Checks how world and local placement follow from each other through parenting, aiming and point
 * conversion. Each test builds its objects in a fresh World and compares within a tolerance,
 * because rotations round.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/common/ExpectNear.h"

using namespace vantage;
using vantage::testing::ExpectNear;

namespace {

struct TransformTest : ::testing::Test {
    Runtime runtime;
    World& world = runtime.GetWorld();
};
}  // namespace

TEST_F(TransformTest, ChildWorldPlacementComposesParent) {
    GameObject* p = world.CreateObject("P");
    GameObject* c = world.CreateObject("C", &p->transform());
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    c->transform().SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw turns it to
    // (2, 0, 0), and adding the parent's 10 gives 12.
    ExpectNear(c->transform().Position(), {12, 0, 0});
    ExpectNear(c->transform().Forward(), {1, 0, 0});
    c->transform().SetPosition({10, 5, 0});
    // The world offset is (0, 5, 0); yaw leaves Y alone and the scale of 2 halves it.
    ExpectNear(c->transform().LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
    GameObject* p = world.CreateObject("P");
    p->transform().SetPosition({0, 3, 0});
    GameObject* c = world.CreateObject("C");
    c->transform().SetPosition({1, 1, 1});
    // With true the world position stays and the local one is recomputed: 1 - 3 = -2. With false,
    // below, the local numbers stay and become the world position.
    c->transform().SetParent(&p->transform(), true);
    ExpectNear(c->transform().Position(), {1, 1, 1});
    ExpectNear(c->transform().LocalPosition(), {1, -2, 1});
    c->transform().SetParent(nullptr, false);
    ExpectNear(c->transform().Position(), {1, -2, 1});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject* o = world.CreateObject("O");
    o->transform().SetPosition({1, 2, 3});
    o->transform().LookAt({1, 2, 13});
    ExpectNear(o->transform().Forward(), {0, 0, 1});
    o->transform().LookAt({11, 2, 3});
    ExpectNear(o->transform().Forward(), {1, 0, 0});
    ExpectNear(o->transform().Up(), {0, 1, 0});
}

TEST_F(TransformTest, PointConversionsRoundTrip) {
    GameObject* o = world.CreateObject("O");
    o->transform().SetPosition({4, -1, 2});
    // Rotation with uneven scale matters here: undoing them in the wrong order would miss the
    // starting point.
    o->transform().SetEulerAngles({30, 45, 10});
    o->transform().SetLocalScale({1, 2, 3});
    const Vec3 local{0.5f, 0.25f, -2};
    ExpectNear(o->transform().InverseTransformPoint(o->transform().TransformPoint(local)), local);
}
