// Weapon pickups in a mission: one of every listed weapon at its own point when the scene starts,
// and a new one back at the same point 5 seconds of scaled time after each pick.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kit/KitTypes.h"
#include "engine/kit/WeaponPickup.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/BuiltinComponents.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/GunReSpawnHandler.h"
#include "game/shared/EventHandler.h"

namespace frontend_test {
namespace {

using namespace vantage;

// Step for both Frames and Seconds; at this size five seconds are about 300 frames.
constexpr float kFrame = 1.0f / 60.0f;

class WeaponSpawn : public ::testing::Test {
protected:
    // The event hub is static and outlives each test's runtime, so it is cleared here and again in
    // the destructor. A subscriber left by an earlier test would otherwise react to this test's
    // picks.
    WeaponSpawn() {
        Log::SetEchoToStderr(false);
        Log::Clear();
        RegisterSceneTypes();
        RegisterRenderTypes();
        RegisterPhysicsTypes();
        RegisterKitTypes();
        RegisterFrontendTypes();
        EventHandler::ClearAllForTests();
        runtime.AddSystem(&physics);
    }
    // The time scale is shared by the whole process and WeaponReturn changes it, so it goes back
    // to 1 for the next test. The world is emptied while the physics system is still registered.
    ~WeaponSpawn() override {
        Time::SetTimeScale(1);
        runtime.GetWorld().Clear();
        runtime.RemoveSystem(&physics);
        EventHandler::ClearAllForTests();
        Log::SetEchoToStderr(true);
    }

    /// A handler listing weapons 1..count, weapon w's point at x = 10 w, turned 30 w degrees.
    GunReSpawnHandler& Make(int count) {
        // The handler's list is filled between BeginBuild and EndBuild, so it is complete when the
        // build ends. The frame run afterwards lets the first pickups appear before a test looks
        // for them.
        World& world = runtime.GetWorld();
        world.BeginBuild();
        auto* handler = world.CreateObject("GunSpawner")->AddComponent<GunReSpawnHandler>();
        for (int w = 1; w <= count; ++w) {
            GameObject* point = world.CreateObject("Point" + std::to_string(w));
            point->transform().SetPosition(PointOf(w));
            point->transform().SetRotation(math::Euler(Vec3(0, 30.0f * w, 0)));
            handler->Weapons.push_back({"weapon " + std::to_string(w),
                                        TemplateRef{"pickups/WeaponPickup" + std::to_string(w)}, point->Handle()});
        }
        world.EndBuild();
        Frames(1);
        return *handler;
    }
    static Vec3 PointOf(int w) { return Vec3(10.0f * w, 0, 0); }

    // Returns every match, so a test can tell a missing pickup from a duplicated one. The pointers
    // are only good while those pickups exist.
    std::vector<WeaponPickup*> Pickups(int weapon) {
        std::vector<WeaponPickup*> out;
        for (WeaponPickup* p : runtime.GetWorld().FindObjectsOfType<WeaponPickup>())
            if (p->weaponNumber == weapon) out.push_back(p);
        return out;
    }
    /// What the kit does when the player walks into a pickup: the hub hears of it, the pickup goes.
    void Pick(WeaponPickup* pickup) {
        // Raised first because the number is read from the pickup that the next line destroys.
        EventHandler::onGunPicked.Raise(pickup->weaponNumber);
        runtime.GetWorld().Destroy(&pickup->gameObject());
    }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    void Seconds(float s) { runtime.RunFor(s, kFrame); }

    Runtime runtime;
    PhysicsSystem physics;
};

TEST_F(WeaponSpawn, EveryListedWeaponLiesAtItsOwnPointWhenTheSceneStarts) {
    Make(3);
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const auto pickups = Pickups(w);
        ASSERT_EQ(pickups.size(), 1u);
        const Transform& t = pickups[0]->transform();
        EXPECT_NEAR(math::Distance(t.Position(), PointOf(w)), 0, 1e-4f);
        // With three weapons the turns are 30, 60 and 90 degrees, so the angle read back doesn't
        // wrap around.
        EXPECT_NEAR(math::EulerAngles(t.Rotation()).y, 30.0f * w, 1e-2f);
        EXPECT_TRUE(pickups[0]->gameObject().ActiveInHierarchy());
    }
}

// One pace of the game clock. The real wait is the five scaled seconds divided by the scale: 5 /
// 0.2 gives 25.
struct ReturnCase {
    const char* name;
    float timeScale;
    float realSeconds;  // until the pickup is back
};
const ReturnCase kReturns[] = {{"full_speed", 1.0f, 5.0f}, {"slow_motion_0_2", 0.2f, 25.0f}};

class WeaponReturn : public WeaponSpawn, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(WeaponReturn, APickedWeaponComesBackAtItsPointAfterFiveScaledSeconds) {
    Make(3);
    WeaponPickup* first = Pickups(1)[0];
    WeaponPickup* third = Pickups(3)[0];
    Time::SetTimeScale(GetParam().timeScale);
    Pick(Pickups(2)[0]);
    // Stops 0.1 real seconds early, and the next wait ends 0.1 late. At scale 0.2 that is 4.98 and
    // then 5.02 scaled seconds, so the return is pinned closely on both sides.
    Seconds(GetParam().realSeconds - 0.1f);
    EXPECT_TRUE(Pickups(2).empty()) << "not back yet";
    Seconds(0.2f);
    const auto back = Pickups(2);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(math::Distance(back[0]->transform().Position(), PointOf(2)), 0, 1e-4f);
    // Comparing pointers shows that these are the same objects, not replacements at the same
    // point.
    EXPECT_EQ(Pickups(1), std::vector<WeaponPickup*>{first}) << "the others are untouched";
    EXPECT_EQ(Pickups(3), std::vector<WeaponPickup*>{third});
}

INSTANTIATE_TEST_SUITE_P(TimeScales, WeaponReturn, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponSpawn, EveryPickBringsItsOwnPickupBack) {
    Make(1);
    Pick(Pickups(1)[0]);
    Seconds(1.0f);
    // Only the event is raised, as weapon 1 has no pickup lying there to destroy at this moment.
    EventHandler::onGunPicked.Raise(1);  // a second pick of weapon 1, a second later
    // Now 5.05 s after the first pick but 4.05 s after the second, so one pickup is due. One
    // second later the second is due too, and both lie at the same point.
    Seconds(4.05f);
    EXPECT_EQ(Pickups(1).size(), 1u) << "5 s after the first pick";
    Seconds(1.0f);
    EXPECT_EQ(Pickups(1).size(), 2u) << "5 s after the second";
}

TEST_F(WeaponSpawn, AWeaponNumberOutsideTheListIsIgnoredWithAWarning) {
    Make(3);
    // Valid numbers are 1 to 3, so 0 and 4 are the nearest ones outside on either side.
    for (int id : {0, -1, 4}) {
        SCOPED_TRACE(id);
        Log::Clear();
        EventHandler::onGunPicked.Raise(id);
        EXPECT_TRUE(Log::Contains("picked weapon " + std::to_string(id) + " is not one of the 3"));
    }
    // Longer than the five-second delay, so a pickup wrongly scheduled by one of these numbers
    // would be counted below.
    Seconds(6);
    EXPECT_EQ(runtime.GetWorld().FindObjectsOfType<WeaponPickup>().size(), 3u);
}

TEST_F(WeaponSpawn, ADisabledHandlerBringsNothingBack) {
    GunReSpawnHandler& handler = Make(2);
    // Disabled after Make, so the first pickups are already there and only the return is
    // prevented.
    handler.SetEnabled(false);
    Pick(Pickups(1)[0]);
    Seconds(6);
    EXPECT_TRUE(Pickups(1).empty());
}

}  // namespace
}  // namespace frontend_test
