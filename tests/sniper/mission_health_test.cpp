// The player's health display and the enemies' bullets.
#include "tests/sniper/mission_fixture.h"

#include "engine/physics/Physics.h"
#include "engine/ui/UiImage.h"
#include "game/sniper/EnemyBullet.h"
#include "game/sniper/Health_Manager.h"

namespace mission_test {
namespace {

// Sends damage to the player through a health display and through flying bullets, then reads back
// the hit points, the label and the bar. A hit is raised on the static EventHandler; the display
// hears it and takes it off the player of the controller that its flags select. The controller
// must exist before the display's first frame, so the tests make it first, then the display, then
// run one frame before hitting. The bullet tests add a physics system to the same runtime, because
// a bullet ends on contact with a collider.
struct Health : MissionFixture {
    Health_Manager* display = nullptr;

    Health_Manager* MakeDisplay(bool sniper = true, bool zombie = false) {
        GameObject* o = world().CreateObject("HealthDisplay");
        display = o->AddComponent<Health_Manager>();
        display->isSniper = sniper;
        display->isZombie = zombie;
        display->healthSlider = world().CreateObject("Bar", &o->transform())->AddComponent<UiImage>();
        display->health_label = world().CreateObject("Value", &o->transform())->AddComponent<Text>();
        display->health_label->text = "100";
        // The two keys differ in green, so the green channel alone tells where on the gradient a
        // colour was taken.
        display->healthBarGardient.keys = {{0, Color::Red()}, {1, Color{0, 1, 0, 1}}};
        return display;
    }
    void Hit(float damage) { EventHandler::playerHit.Raise(damage); }
};

TEST_F(Health, HitsShowAsTheRemainingHealth) {
    struct Case {
        float start, damage;
        std::string label;
        float fill;
    };
    // The fill is a share of 100, not of the starting points: 60 - 10 gives 0.5. The label drops
    // needless decimals and keeps seven digits: 100 - 1/3 is about 99.666664 as a float, hence
    // 99.66666 and not 99.66667.
    for (const Case& c : {Case{100, 12.5f, "87.5", 0.875f}, Case{100, 0, "100", 1}, Case{60, 10, "50", 0.5f},
                          Case{100, 1.0f / 3, "99.66666", 0.9966667f}}) {
        MakeMission();
        player->hitPoints = c.start;
        MakeDisplay();
        Frames(1);
        Hit(c.damage);
        EXPECT_EQ(TextOf(display->health_label), c.label) << c.start << " - " << c.damage;
        EXPECT_FLOAT_EQ(display->healthSlider->fillAmount, c.fill);
        const Color mid = display->healthBarGardient.Evaluate(c.fill);
        EXPECT_FLOAT_EQ(display->healthSlider->color.g, mid.g);
        // A display left in the world would hear the next case's hit too.
        world().Clear();
    }
}

TEST_F(Health, OneHitPointLeftCountsAsDeadAndEveryFurtherHitFailsAgain) {
    MakeMission();
    player->hitPoints = 30;
    MakeDisplay();
    Frames(1);
    // Nothing has been hit yet, so the bar and label are set by hand to match 30 points; a fatal
    // hit that redrew them would show.
    display->healthSlider->fillAmount = 0.3f;
    display->health_label->text = "30";
    Hit(29);
    EXPECT_FLOAT_EQ(player->hitPoints, 1);
    EXPECT_EQ(TextOf(display->health_label), "30") << "the display keeps its last values";
    EXPECT_FLOAT_EQ(display->healthSlider->fillAmount, 0.3f);
    Hit(5);
    // One failure event for each of the two hits: a player who is already dead is reported again.
    EXPECT_EQ(AnalyticsEvents().size(), 2u);
    Seconds(0.25f);
    EXPECT_EQ(Interstitials(), 2);
    EXPECT_TRUE(Shown(mission->died_Panel));
}

TEST_F(Health, ADisplayWithoutAPlayerIgnoresHits) {
    MakeDisplay(true);  // no mission controller at start
    Frames(1);
    Hit(50);
    EXPECT_EQ(TextOf(display->health_label), "100");

    world().Clear();
    MakeMission();
    MakeDisplay(false, false);  // neither flag
    Frames(1);
    Hit(50);
    // A mission and a player exist this time, so the untouched 100 comes from the missing flags
    // alone.
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
}

TEST_F(Health, TheZombieModesDisplayReportsToItsController) {
    struct Zombies : ModeController {
        FirstPersonPlayer* p = nullptr;
        int deaths = 0;
        FirstPersonPlayer* ModePlayer() const override { return p; }
        void OnlevelFail() override { deaths++; }
    } zombies;
    zombies.p = world().CreateObject("ZombiePlayer")->AddComponent<FirstPersonPlayer>();
    ModeRegistry::Register(ModeKind::Zombie, &zombies);
    MakeDisplay(false, true);
    Frames(1);
    Hit(5);
    EXPECT_FLOAT_EQ(zombies.p->hitPoints, 95);
    // 95 - 100 falls below one point, so this hit is the death; the hit of 5 before it reported
    // nothing.
    Hit(100);
    EXPECT_EQ(zombies.deaths, 1);
}

// ---- enemy bullets ------------------------------------------------------------------------

struct Bullets : MissionFixture {
    PhysicsSystem physics;
    Bullets() { runtime.AddSystem(&physics); }
    // The world goes first, while the physics system is still in the runtime. The system must then
    // be taken out, because the runtime belongs to the base class and outlives this member.
    ~Bullets() override {
        world().Clear();
        runtime.RemoveSystem(&physics);
    }

    EnemyBullet* Fire(Vec3 from, Vec3 to, float damage = 10) {
        GameObject* o = world().CreateObject("EnemyBullet");
        o->transform().SetPosition(from);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->radius = 0.1f;
        sphere->isTrigger = true;
        auto* body = o->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        // The tracer is the bullet's only child, which is how a test finds it as child 0. It is
        // attached before the EnemyBullet component is added.
        GameObject* tracer = world().CreateObject("Tracer");
        tracer->transform().SetParent(&o->transform());
        EnemyBullet* b = o->AddComponent<EnemyBullet>();
        b->GetTarget(to, nullptr, damage);
        return b;
    }
    GameObject* Wall(const char* name, Vec3 at, int layer, bool trigger = false) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider>();
        // Placed at z = 5, the box reaches from 4.75 to 5.25, across the path of a bullet flying
        // along z.
        box->size = Vec3(2, 2, 0.5f);
        box->isTrigger = trigger;
        return o;
    }
};

TEST_F(Bullets, ABulletCoversAHundredUnitsInHalfASecondOfGameTime) {
    for (float scale : {1.0f, 0.5f}) {
        Time::SetTimeScale(scale);
        const ObjectHandle bullet = &Fire(Vec3(0, 50, 0), Vec3(0, 50, 100))->gameObject();
        const GameObject& tracer = bullet->transform().GetChild(0)->gameObject();
        // Half a second of game time at scale 0.5 is one real second, so twice as many frames as
        // at scale 1.
        const int frames = int(0.5f / scale * kFramesPerSecond);
        Frames(frames - 1);
        EXPECT_LT(bullet->transform().Position().z, 100) << scale;
        EXPECT_TRUE(tracer.ActiveInHierarchy()) << "drawn in flight";
        Frames(1);
        EXPECT_FLOAT_EQ(bullet->transform().Position().z, 100) << scale;
        Frames(10);
        EXPECT_FLOAT_EQ(bullet->transform().Position().z, 100) << "it stays on its point";
        EXPECT_FALSE(tracer.ActiveInHierarchy()) << "not left hanging in the air, drawn, where it stopped";
        world().Clear();
    }
}

TEST_F(Bullets, OnlyThePlayersBodyIsHurtAndAnyContactEndsTheBullet) {
    MakeMission();
    player->hitPoints = 100;
    Health_Manager* display = world().CreateObject("Display")->AddComponent<Health_Manager>();
    display->isSniper = true;
    Wall("EnemyPart", Vec3(0, 0, 5), 9, true);
    // Ten units to the side, so that each bullet meets one box only: the boxes cover x from -1 to
    // 1 and from 9 to 11.
    Wall("PlayerBody", Vec3(10, 0, 5), FirstPersonPlayer::kPlayerLayer);
    Frames(1);

    const ObjectHandle throughEnemy = &Fire(Vec3(0, 0, 0), Vec3(0, 0, 10), 15)->gameObject();
    const ObjectHandle atPlayer = &Fire(Vec3(10, 0, 0), Vec3(10, 0, 10), 15)->gameObject();
    Seconds(0.5f);
    EXPECT_FALSE(throughEnemy.Get());
    EXPECT_FALSE(atPlayer.Get());
    EXPECT_FLOAT_EQ(player->hitPoints, 85) << "one hit, from the bullet that met the player";
}

TEST_F(Bullets, AnUnseenBulletGoesFiveSecondsLater) {
    EnemyBullet* b = Fire(Vec3(0, 100, 0), Vec3(0, 100, 1));
    const ObjectHandle o = &b->gameObject();
    Frames(1);
    b->OnBecameInvisible();
    // One frame short of the five seconds. The bullet reached its point long before and stays
    // there, so only the delay can remove it.
    Seconds(5 - kFrame);
    EXPECT_TRUE(o.Get());
    Frames(1);
    EXPECT_FALSE(o.Get());
}

}  // namespace
}  // namespace mission_test
