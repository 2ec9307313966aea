// The bullet-time sequencer: choosing the camera set-ups, the flight, the single camera change,
// slow motion, and the finish that hands the victory to the mode controllers.
#include "tests/cinematics/cinematics_fixture.h"

#include <set>

namespace cinematics_test {
namespace {

// A complete stage for the sequencer: a player with a gun, a HUD, a cinematic camera, and one
// flight and one victim set-up. Tests fire with Shoot, advance with FlyToCameraChange, and then
// count frames from the camera change.
struct Sequencer : CinematicsFixture {
    BulletTimeController* sequencer = nullptr;
    FirstPersonPlayer* player = nullptr;
    WeaponController* gun = nullptr;
    GameObject* hud = nullptr;
    CameraPathController* flightTrack = nullptr;
    CameraPathController* victimTrack = nullptr;

    // All references are wired before EndBuild, and the mission controller is registered before
    // the first frame. Only mission is registered here; a test that wants daily as well adds it
    // itself.
    Sequencer() {
        world().BeginBuild();
        GameObject* rig = world().CreateObject("PlayerRig");
        player = world().CreateObject("Player", &rig->transform())->AddComponent<FirstPersonPlayer>();
        GameObject* gunObject = world().CreateObject("Gun", &player->transform());
        gunObject->transform().SetLocalPosition(Vec3(0, 1.5f, 0));
        gun = gunObject->AddComponent<WeaponController>();
        hud = world().CreateObject("Hud");

        GameObject* brain = world().CreateObject("CinematicCamera");
        brain->AddComponent<Camera>();
        brain->AddComponent<CameraBrain>();
        // Starts inactive; the sequence is expected to switch it on.
        brain->SetActive(false);

        GameObject* setups = world().CreateObject("CameraSetups");
        GameObject* flight = world().CreateObject("FlightTrack", &setups->transform());
        // This offset reappears as the path's local position once the path rides on the bullet.
        flight->transform().SetPosition(Vec3(1, 2, -3));
        flightTrack = flight->AddComponent<BulletCameraPathController>();
        flightTrack->path = TemplateRef{"FlightPath"};
        victimTrack = world().CreateObject("VictimTrack", &setups->transform())->AddComponent<EnemyCameraPathController>();
        victimTrack->path = TemplateRef{"VictimPath"};

        GameObject* o = world().CreateObject("BulletTime");
        TimeScaleController* slow = o->AddComponent<TimeScaleController>();
        slow->slowdownLength = 2;
        sequencer = o->AddComponent<BulletTimeController>();
        sequencer->canvas = hud;
        sequencer->cameraBrain = brain->GetComponent<CameraBrain>();
        sequencer->bulletTackingSetup = {Flight(0, 50), Flight(50, 100)};
        sequencer->enemyTrackingSetup = {TargetTrackingSetup{victimTrack, TemplateRef{"Cart"}}};
        // The bullet flies at 25 units per second, so the change comes about 0.12 s before it
        // would reach the target.
        sequencer->distanceToChangeCamera = 3;
        sequencer->finishingCameraDuration = 1;
        world().EndBuild();
        // The sequencer learns which rig to hide from the controller's player, not from the scene.
        mission.player = player;
        Register(mission, ActionCameraSlot::Mission);
        Frames(1);
    }

    // All set-ups share one track and one cart, so they differ only in their distance range.
    BulletTrackingSetup Flight(float min, float max) {
        BulletTrackingSetup s;
        s.avaliableTrack = flightTrack;
        s.avaliableDolly = TemplateRef{"Cart"};
        s.minDistance = min;
        s.maxDistance = max;
        return s;
    }

    /// A shot from the gun at a victim `distance` units ahead.
    Bullet* Shoot(float distance, Transform** victim = nullptr) {
        // The chest is one unit above this root, at height 1.5 like the gun, so the shot runs
        // almost level and its length is close to `distance`.
        Transform* chest = MakeVictim(Vec3(0, 0.5f, distance));
        if (victim) *victim = chest;
        const Vec3 muzzle = gun->ShootingPoint().Position();
        Bullet* b = Launch(muzzle, chest->Position(), chest);
        // The bullet must already be launched, because the sequence uses its speed and target to
        // time the cart.
        sequencer->StartSequence(b, chest->Position());
        return b;
    }
    // Counts instances by the root name in their template. The scene's own track objects carry no
    // SplinePath, so they do not count.
    int PathsNamed(const std::string& name) {
        int n = 0;
        for (SplinePath* p : world().FindObjectsOfType<SplinePath>(true)) n += p->gameObject().Name() == name;
        return n;
    }
    int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
    /// Frames until the bullet comes within the camera-change distance (at most `limit`).
    int FlyToCameraChange(int limit = 1000) {
        int n = 0;
        // Stops on the frame in which the change happens, so later frame counts start there. The
        // limit turns a change that never comes into a failed expectation instead of an endless
        // loop.
        while (!sequencer->isLastCameraActive && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

// A range covers a distance only strictly between its bounds. When none does, the range with the
// smallest gap is taken, and only an empty list gives null.
TEST_F(Sequencer, AFlightSetUpIsChosenByStrictDistanceBounds) {
    struct Case {
        std::vector<std::pair<float, float>> ranges;
        float distance;
        int chosen;  // index, -1 for none
    };
    // In the last two fallback cases, 200 is 160 from the first range and 140 from the second, so
    // the second wins; 2 is 8 from the first and 43 from the second, so the first wins.
    const Case cases[] = {
        {{{10, 40}, {40, 60}, {20, 45}}, 40, 2},  // on a bound of the first two: only the third
        {{{10, 40}, {40, 60}}, 39.9f, 0},
        {{{10, 40}, {40, 60}}, 40.1f, 1},
        {{{10, 40}, {40, 60}}, 10, 0},   // on a bound, none covers: the nearest range
        {{{10, 40}, {45, 60}}, 44, 1},   // nearest: 1 unit off the second, 4 off the first
        {{{10, 40}, {45, 60}}, 200, 1},
        {{{10, 40}, {45, 60}}, 2, 0},
        {{}, 30, -1},
    };
    for (const Case& c : cases) {
        // Each set-up is told apart by the name of its cart template.
        sequencer->bulletTackingSetup.clear();
        for (auto [min, max] : c.ranges) {
            sequencer->bulletTackingSetup.push_back(Flight(min, max));
            // The lower bounds differ within each case, so "Cart10" or "Cart45" identifies one
            // set-up. These names are only labels; no such templates are written.
            sequencer->bulletTackingSetup.back().avaliableDolly.name = "Cart" + std::to_string(int(min));
        }
        const TargetTrackingSetup* picked = sequencer->PickFlightSetup(c.distance);
        if (c.chosen < 0) {
            EXPECT_EQ(picked, nullptr) << c.distance;
            continue;
        }
        ASSERT_NE(picked, nullptr) << c.distance;
        EXPECT_EQ(picked->avaliableDolly.name, "Cart" + std::to_string(int(c.ranges[size_t(c.chosen)].first)))
            << c.distance;
    }
}

// At 40 the first two ranges only touch the distance with a bound, which leaves {20, 45} and {30,
// 50} as candidates.
TEST_F(Sequencer, CoveringSetUpsAreDrawnAtRandom) {
    sequencer->bulletTackingSetup = {Flight(10, 40), Flight(40, 60), Flight(20, 45), Flight(30, 50)};
    std::set<float> drawn;
    // A fair draw between two would miss one of them in 40 tries about twice in a million million,
    // and the fixed seed makes the outcome repeatable.
    for (int draw = 0; draw < 40; ++draw) {
        const TargetTrackingSetup* picked = sequencer->PickFlightSetup(40);
        ASSERT_EQ(sequencer->clearTracks.size(), 2u);
        // The pick points into clearTracks, so the difference is its index, 0 or 1. It has to be
        // taken before the next pick changes that list.
        drawn.insert(float(picked - sequencer->clearTracks.data()));
    }
    EXPECT_EQ(drawn.size(), 2u);
}

// Follows one shot through every stage with both controllers registered, checking after each stage
// what is on stage, the time scale and the order of the controllers' calls.
TEST_F(Sequencer, AShotIsFilmedFromTheMuzzleToTheVictory) {
    Register(daily, ActionCameraSlot::DailyMission);
    Bullet* b = Shoot(40);
    // Kept as a handle because the bullet is destroyed before the last checks.
    const ObjectHandle bullet = &b->gameObject();

    // Flight: the path rides on the bullet at the set-up's offset, the cart follows it.
    ASSERT_TRUE(sequencer->trackInstance);
    EXPECT_EQ(sequencer->trackInstance->transform().Parent(), &b->transform());
    EXPECT_EQ(sequencer->trackInstance->transform().LocalPosition(), Vec3(1, 2, -3));
    ASSERT_TRUE(sequencer->dollyInstance);
    PathCart* cart = sequencer->dollyInstance->cart.Get();
    EXPECT_EQ(cart->path.Get(), sequencer->trackInstance.Get());
    const float d = math::Distance(b->transform().Position(), sequencer->targetPosition);
    // The cart should cover its 10-unit path in the time the bullet needs for the distance d. With
    // d = 40 the flight takes 1.6 s, so the cart runs at 6.25. No frame has run since the launch,
    // so d is still the full distance.
    EXPECT_NEAR(cart->speed, 25 * 10 / d, 1e-4f);
    EXPECT_EQ(sequencer->dollyInstance->virtualCamera->lookAt.Get(), &b->gameObject());
    EXPECT_FALSE(player->Rig().ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(sequencer->cameraBrain->gameObject().ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"mission fire sound", "daily fire sound"}));

    // The camera change near the target: the victim's path, then slow motion.
    FlyToCameraChange();
    // One frame after the change the flight path is gone and the victim's path is in place, but
    // time still runs at full speed; the slowdown shows within the next seven frames.
    Frames(1);
    EXPECT_EQ(PathsNamed("FlightPath"), 0);
    EXPECT_EQ(PathsNamed("VictimPath"), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Frames(7);
    EXPECT_LT(Time::TimeScale(), 0.1f);

    // The finish, one real second after the change.
    Frames(56);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "exactly 1, whatever the ramp reached";
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"mission fire sound", "daily fire sound", "mission impact sound",
                                             "daily impact sound", "mission victory", "daily victory",
                                             "mission stopped", "daily stopped"}));
    // The finish only requests the destruction; it has taken effect after one more frame.
    Frames(1);
    EXPECT_FALSE(bullet.Get());
    EXPECT_EQ(PathsNamed("VictimPath"), 0);
    EXPECT_FALSE(sequencer->activeBullet);
    EXPECT_FALSE(player->Rig().ActiveSelf()) << "the rig stays hidden for the victory panels";
}

// At speed 0 the bullet meets the change condition on every frame, so only a guard in the
// sequencer keeps it from restarting. After 40 frames (0.625 s) the victim's path is still up,
// after 80 (1.25 s) the finish is over, and another 100 must bring no second victory.
TEST_F(Sequencer, TheCameraChangesOnceHoweverLongTheBulletStaysNear) {
    Transform* chest = MakeVictim(Vec3(0, 0, 2));
    Bullet* b = Launch(chest->Position(), chest->Position(), chest, 0);  // hangs at the target
    sequencer->StartSequence(b, chest->Position());
    Frames(40);
    EXPECT_EQ(PathsNamed("VictimPath"), 1);
    Frames(40);
    EXPECT_EQ(Count("mission victory"), 1);
    EXPECT_EQ(PathsNamed("VictimPath"), 0);
    Frames(100);
    EXPECT_EQ(Count("mission victory"), 1);
}

TEST_F(Sequencer, AVictimGoneBeforeTheChangeStillSlowsTimeAndWins) {
    Transform* victim = nullptr;
    Shoot(20, &victim);
    // The bullet flies to a fixed point, so the camera change still comes; only the victim's path
    // has nothing to attach to and is left out.
    world().Destroy(&victim->gameObject());
    FlyToCameraChange();
    Frames(8);
    EXPECT_EQ(PathsNamed("VictimPath"), 0);
    EXPECT_LT(Time::TimeScale(), 0.1f);
    // Together with the 8 frames above this is 72, past the 64 frames of the finishing camera.
    Seconds(1);
    EXPECT_EQ(Count("mission victory"), 1);
}

// A shot of 30 lies outside the only range, so a message is logged and the nearest set-up films it
// anyway.
TEST_F(Sequencer, AShotNoSetUpCoversStillEndsInTheVictory) {
    sequencer->bulletTackingSetup = {Flight(100, 200)};
    Shoot(30);
    EXPECT_TRUE(Log::Contains("no flight camera covers a shot"));
    EXPECT_TRUE(sequencer->activeBullet);
    EXPECT_EQ(PathsNamed("FlightPath"), 1) << "filmed by the nearest set-up";
    FlyToCameraChange();
    // Runs 70 frames, a little more than the 64 the finish needs.
    Seconds(1.1f);
    EXPECT_EQ(Count("mission victory"), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

// Even with nothing to film the flight, the HUD is hidden, the fire sound plays, and the change
// and finish still follow.
TEST_F(Sequencer, AShotWithoutAnyFlightSetUpStillEndsInTheVictory) {
    sequencer->bulletTackingSetup.clear();
    Shoot(30);
    EXPECT_EQ(PathsNamed("FlightPath"), 0);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_EQ(Count("mission fire sound"), 1);
    FlyToCameraChange();
    Seconds(1.1f);
    EXPECT_EQ(Count("mission victory"), 1);
}

TEST_F(Sequencer, WithoutModeControllersTheSequenceRunsToItsEnd) {
    // Daily was never registered, so this leaves both slots empty.
    ActionCameraHosts::Unregister(ActionCameraSlot::Mission, &mission);
    Bullet* b = Shoot(10);
    const ObjectHandle bullet = &b->gameObject();
    FlyToCameraChange();
    Seconds(1.1f);
    EXPECT_TRUE(log.empty());
    // Cleaning up the bullet does not depend on a controller being there.
    EXPECT_FALSE(bullet.Get());
    EXPECT_TRUE(player->Rig().ActiveSelf()) << "no controller named the rig to hide";
}

}  // namespace
}  // namespace cinematics_test
