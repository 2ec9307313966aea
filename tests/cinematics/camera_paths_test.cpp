// The camera cart template and the clearance queries of the camera paths.
#include "tests/cinematics/cinematics_fixture.h"

namespace cinematics_test {
namespace {

// Builders for the two subjects tested here: carts made from the template, and volumes with blocks
// for the clearance queries.
struct CameraPaths : CinematicsFixture {
    CameraCartController* Cart(bool followTarget) {
        GameObject* o = Templates::Instantiate(TemplateRef{"Cart"});
        auto* c = o->GetComponent<CameraCartController>();
        // Overrides the template's value of true after instantiation, so one template serves both
        // kinds of cart.
        c->followTarget = followTarget;
        return c;
    }
    SplinePath* Path() {
        auto* p = world().CreateObject("Track")->AddComponent<SplinePath>();
        p->points = {Vec3(0), Vec3(0, 0, 5)};
        return p;
    }
    GameObject* Block(const char* name, Vec3 at, int layer) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>();
        return o;
    }
    // Builds the trigger box that gives a query its shape. Its center is used as an offset from
    // the queried object, and layer 31 lets a mask leave the volume itself out.
    BoxCollider* Volume(Vec3 center, Vec3 size) {
        auto* box = world().CreateObject("Volume")->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->center = center;
        box->size = size;
        box->gameObject().SetLayer(31);
        return box;
    }
};

// Zero means "keep the speed the template set", here 4; the second call shows that a non-zero
// speed replaces it on the same cart.
TEST_F(CameraPaths, InitDollyKeepsTheTemplateSpeedForZero) {
    CameraCartController* c = Cart(true);
    SplinePath* track = Path();
    GameObject* target = world().CreateObject("Target");
    c->InitDolly(track, &target->transform(), 0);
    EXPECT_FLOAT_EQ(c->cart->speed, 4);
    EXPECT_EQ(c->cart->path.Get(), track);
    EXPECT_EQ(c->virtualCamera->lookAt.Get(), target);
    c->InitDolly(track, &target->transform(), 12.5f);
    EXPECT_FLOAT_EQ(c->cart->speed, 12.5f);
}

// With followTarget off, InitDolly must leave the look-at target alone, even when it is handed a
// new one.
TEST_F(CameraPaths, ACartThatDoesNotFollowKeepsItsLookAt) {
    CameraCartController* c = Cart(false);
    GameObject* old = world().CreateObject("Old");
    c->virtualCamera->lookAt = old;
    GameObject* target = world().CreateObject("Target");
    c->InitDolly(Path(), &target->transform(), 0);
    EXPECT_EQ(c->virtualCamera->lookAt.Get(), old);
}

// The list holds plain layer numbers, and an object on a listed layer is what blocks the path.
// Layers 3 and 8 are chosen to tell this from a bit mask: 8 read as bits would be 1 << 3, which is
// layer 3, and both expectations would flip.
TEST_F(CameraPaths, TheVictimPathQueryComparesLayerNumbers) {
    auto* query = world().CreateObject("VictimTrack")->AddComponent<EnemyCameraPathController>();
    query->boxCollider = Volume(Vec3(0, 0, 4), Vec3(2));
    query->excludedMasks = {8};
    GameObject* victim = world().CreateObject("Victim");
    victim->transform().SetPosition(Vec3(50, 0, 0));
    // The volume's offset (0,0,4) puts the probe at (50,0,4), right on the blocker. Had the
    // quarter turn been applied, the probe would be at (54,0,0) and miss it.
    victim->transform().SetRotation(math::Euler(0, 90, 0));  // ignored: the offset is in world axes
    GameObject* blocker = Block("Blocker", Vec3(50, 0, 4), 3);
    Frames(2);
    EXPECT_TRUE(query->CheckIfPathISClear(victim->transform(), 0, math::Identity())) << "layer 3 is not 8";
    blocker->SetLayer(8);
    EXPECT_FALSE(query->CheckIfPathISClear(victim->transform(), 0, math::Identity()));
    EXPECT_TRUE(Log::Contains("not free"));
}

// Here the setting is a bit mask, and its layers are ignored instead of blocking. The second
// argument is the reach along the flight: the wall is 10 units ahead, so a reach of 5 stays clear
// and 20 runs into it.
TEST_F(CameraPaths, TheBulletPathQueryIgnoresTheMaskedLayers) {
    auto* query = world().CreateObject("FlightTrack")->AddComponent<BulletCameraPathController>();
    query->boxCollider = Volume(Vec3(0), Vec3(1));
    query->mask = 1 << 31;  // its own volume
    GameObject* bullet = world().CreateObject("Bullet");
    bullet->transform().SetPosition(Vec3(100, 0, 0));
    Block("Wall", Vec3(100, 0, 10), 5);
    Frames(2);
    EXPECT_TRUE(query->CheckIfPathISClear(bullet->transform(), 5, math::Identity())) << "the wall is beyond reach";
    EXPECT_FALSE(query->CheckIfPathISClear(bullet->transform(), 20, math::Identity()));
    EXPECT_TRUE(Log::Contains("Wall"));
    // Adding the wall's layer 5 to the mask makes the same long query clear again.
    query->mask |= 1 << 5;
    EXPECT_TRUE(query->CheckIfPathISClear(bullet->transform(), 20, math::Identity()));
}

}  // namespace
}  // namespace cinematics_test
