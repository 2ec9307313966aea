// The ambient props: traffic cars heard near the player and recoloured, Santa falling when shot,
// the fog switch and the trigger that arms another.
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "game/sniper/EdgeClimbTriggerActivate.h"
#include "game/sniper/FogSetting.h"
#include "game/sniper/SantaHandler.h"
#include "game/sniper/TrafficCar.h"
#include "tests/sniper/enemy_fixture.h"

namespace enemy_test {
namespace {

// Registers an AudioSystem with the runtime for as long as the fixture lives, so the AudioSources
// in these tests can really play and report their state. The destructor body runs before the audio
// member is destroyed, so the runtime is never left holding a pointer to a dead system.
struct Props : SniperFixture {
    AudioSystem audio;
    Props() { runtime.AddSystem(&audio); }
    ~Props() override { runtime.RemoveSystem(&audio); }

    // Play on awake is off, so a playing source means the car itself started it. Looping keeps the
    // clip from running out, which would look the same as the car stopping it.
    TrafficCar* MakeCar(const std::string& name, Vec3 at, int distance) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        AudioSource* sound = o->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        sound->loop = true;
        sound->clip = ClipRef("car_engine");
        TrafficCar* car = o->AddComponent<TrafficCar>();
        car->Distance = distance;
        return car;
    }
};

struct HearingCase {
    const char* name;
    float distance;  // from the player, world units
    bool heard;
};

// The middle row fixes the comparison as strict: with a Distance of 30, a car at 29.5 is heard and
// a car at exactly 30 is not.
const HearingCase kHearing[] = {
    {"inside the range", 29.5f, true},
    {"exactly at the range", 30, false},
    {"beyond the range", 45, false},
};

TEST_F(Props, CarIsHeardOnlyStrictlyInsideItsDistance) {
    MakeMission(1, Vec3(0));
    std::vector<TrafficCar*> cars;
    for (const HearingCase& c : kHearing) cars.push_back(MakeCar(c.name, Vec3(c.distance, 0, 0), 30));
    // MakeCar sets neither target nor aud; the car fills them in itself, so frames must run before
    // they are read.
    Frames(2);
    for (size_t i = 0; i < std::size(kHearing); ++i) {
        SCOPED_TRACE(kHearing[i].name);
        EXPECT_EQ(cars[i]->target.Get(), &player->gameObject());
        EXPECT_EQ(cars[i]->CheckDistance(), kHearing[i].heard);
        EXPECT_EQ(cars[i]->aud->IsPlaying(), kHearing[i].heard);
    }
}

TEST_F(Props, CarSoundKeepsPlayingInRangeAndStopsWhenThePlayerLeavesIt) {
    MakeMission(1, Vec3(0));
    TrafficCar* car = MakeCar("Car", Vec3(10, 0, 0), 30);
    Run(0.5f);
    ASSERT_TRUE(car->aud->IsPlaying());
    // A car that started its sound afresh on each frame would still report IsPlaying, but its
    // playback time would keep falling back to the start. Only a growing time shows that the sound
    // was left alone.
    float playedFor = car->aud->PlaybackTime();
    Run(0.5f);
    EXPECT_GT(car->aud->PlaybackTime(), playedFor) << "not restarted while in range";
    car->transform().SetPosition(Vec3(100, 0, 0));
    Frames(1);
    EXPECT_FALSE(car->aud->IsPlaying());
    car->transform().SetPosition(Vec3(5, 0, 0));
    Frames(1);
    EXPECT_TRUE(car->aud->IsPlaying());
}

// No mission is made here, so the car finds no target. At 1 unit from the origin, well under its
// 30, distance alone can't explain the silence.
TEST_F(Props, CarWithoutModeControllerStaysSilent) {
    TrafficCar* car = MakeCar("Car", Vec3(1, 0, 0), 30);
    Run(0.5f);
    EXPECT_FALSE(car->target);
    EXPECT_FALSE(car->aud->IsPlaying());
}

TEST_F(Props, CarColourComesFromTheEightColoursForThisCarAlone) {
    const Color expected[8] = {{1, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0, 1, 0, 1},
                               {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TrafficCarColour(i), expected[i]) << i;

    // Both renderers start from the same material. Recolouring must give the car body its own
    // copy, or the other renderer and the shared material would lose their 0.2, 0.3, 0.4 colour.
    auto shared = std::make_shared<Material>(Color{0.2f, 0.3f, 0.4f, 1});
    TrafficCar* car = MakeCar("Car", Vec3(0), 10);
    MeshRenderer* body = world().CreateObject("Car/Body", &car->transform())->AddComponent<MeshRenderer>();
    body->SetSharedMaterial(shared);
    car->carBody = body;
    MeshRenderer* other = world().CreateObject("Other")->AddComponent<MeshRenderer>();
    other->SetSharedMaterial(shared);
    std::set<int> drawn;
    // With even draws, the chance that one of the eight colours is missing after 200 rounds is
    // about 2 in 100 billion, so the count of 8 below is steady without a fixed seed.
    for (int round = 0; round < 200; ++round) {
        car->ChangeCarMaterial();
        // The range checks are assertions because the value indexes the eight-entry table just
        // below.
        ASSERT_GE(car->random_material, 0);
        ASSERT_LE(car->random_material, 7);
        drawn.insert(car->random_material);
        EXPECT_EQ(body->GetMaterial()->color, expected[car->random_material]);
    }
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(other->SharedMaterial()->color, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(shared->color, (Color{0.2f, 0.3f, 0.4f, 1}));
}

struct SantaProps : Props {
    SantaHandler* MakeSanta() {
        GameObject* o = world().CreateObject("Santa");
        AddAnimatedBody(*o);
        return o->AddComponent<SantaHandler>();
    }
};

TEST_F(SantaProps, AnyHitBringsSantaDownAndPushesTheHitPartForAQuarterSecond) {
    SantaHandler* santa = MakeSanta();
    Rigidbody* belly = MakeBodyPart(*santa, "Belly");
    // 64 frames make one second, so the quarter second of the push is 16 frames, starting on a
    // whole second.
    Frames(64);
    santa->DoHit(0, &belly->transform(), Vec3(0, 1, 0), belly, Vec3(0, 0, 3));
    EXPECT_EQ(santa->santaState, SantaState::Ragdoll);
    EXPECT_FALSE(AnimatorOf(*santa).Enabled());
    EXPECT_TRUE(IsRagdolled(*santa));
    // The push is still on after 15 frames and ends on the 16th. Each of the 15 pushes adds 0.1
    // times the direction's length of 3, so the speed ends at 4.5, and the extra second shows that
    // nothing is added later.
    Frames(15);
    EXPECT_TRUE(santa->isRagdoll);
    Frames(1);
    EXPECT_FALSE(santa->isRagdoll);
    Run(1);
    EXPECT_NEAR(belly->Velocity().z, 15 * 0.1f * 3, 1e-4f);
    // The isRagdoll flag tells only whether the push is running. The body stays limp after the
    // flag clears.
    EXPECT_TRUE(IsRagdolled(*santa)) << "stays a ragdoll";
}

TEST_F(SantaProps, SecondHitWithinTheQuarterSecondReplacesThePush) {
    SantaHandler* santa = MakeSanta();
    Rigidbody* arm = MakeBodyPart(*santa, "Arm");
    Rigidbody* leg = MakeBodyPart(*santa, "Leg");
    Frames(64);
    santa->DoHit(10, &arm->transform(), Vec3(0), arm, Vec3(1, 0, 0));
    // The arm gets 8 pushes, 0.8 in all, and then no more. The leg gets the full 15, or 1.5; had
    // the first hit's timer carried on, it would have got only about half of that.
    Frames(8);
    santa->DoHit(10, &leg->transform(), Vec3(0), leg, Vec3(0, 0, 1));
    EXPECT_EQ(santa->hit_Body.Get(), leg);
    Run(1);
    EXPECT_NEAR(arm->Velocity().x, 8 * 0.1f, 1e-4f);
    EXPECT_NEAR(leg->Velocity().z, 15 * 0.1f, 1e-4f) << "a whole new quarter second";
}

TEST_F(Props, FogSettingSwitchesTheFogOnAtDensityOneTenth) {
    // The render settings are shared by the whole process. Resetting first keeps an earlier test's
    // fog from passing this one, and resetting last keeps this fog out of later tests.
    RenderSettings::ResetToDefaults();
    world().CreateObject("Fog")->AddComponent<FogSetting>();
    Frames(1);
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_FLOAT_EQ(RenderSettings::Current().fogDensity, 0.1f);
    RenderSettings::ResetToDefaults();
}

TEST_F(Props, AnythingEnteringTheTriggerArmsTheOtherTrigger) {
    GameObject* armed = world().CreateObject("Armed");
    BoxCollider* target = armed->AddComponent<BoxCollider>();
    target->isTrigger = true;
    target->SetEnabled(false);
    GameObject* o = world().CreateObject("Trigger");
    o->AddComponent<BoxCollider>()->isTrigger = true;
    EdgeClimbTriggerActivate* trigger = o->AddComponent<EdgeClimbTriggerActivate>();
    trigger->triggerToActivate = target;
    // The stranger has nothing but a collider, so the trigger can't be picking out the player or a
    // character.
    BoxCollider* stranger = world().CreateObject("Stranger")->AddComponent<BoxCollider>();
    Frames(1);
    trigger->OnTriggerEnter(*stranger);
    EXPECT_TRUE(target->Enabled());
}

}  // namespace
}  // namespace enemy_test
