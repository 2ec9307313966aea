// The game's hooks into the first-person kit: hit dispatch by layer, the starting weapon, the
// view of the level, the tutorial controls, the hidden-rig effects and the gun-picked event.
#include "tests/sniper/mission_fixture.h"

#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/LookController.h"
#include "game/sniper/CivilianHandler.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/PlayerWeaponHooks.h"
#include "game/sniper/SantaHandler.h"

namespace mission_test {
namespace {

/// A stand-in for the controllers of the modes built elsewhere.
struct FakeMode : ModeController {
    FirstPersonPlayer* player = nullptr;
    int weapon = 0;
    // Left empty, the mode offers no view of its own.
    std::optional<ViewSetup> view;
    int deaths = 0;
    FirstPersonPlayer* ModePlayer() const override { return player; }
    int StartingWeapon() const override { return weapon; }
    std::optional<ViewSetup> ModeViewSetup() const override { return view; }
    void OnlevelFail() override { deaths++; }
};

struct Hooks : MissionFixture {
    // The hooks are global and the tests fill them with lambdas that refer to their own locals, so
    // they must be emptied before the next test can call them.
    ~Hooks() override { ModeShotHooks::Get() = {}; }

    /// A body part on `layer` with a hit box; the caller names its owner.
    BodyPartHitbox* Part(const std::string& name, int layer, Component* owner = nullptr) {
        // The owner only becomes the parent in the scene. The hit box's own enemy, civil, santa or
        // zombie field stays empty until the test sets it, and dispatch goes by that field.
        GameObject* o = world().CreateObject(name, owner ? &owner->transform() : nullptr);
        o->SetLayer(layer);
        return o->AddComponent<BodyPartHitbox>();
    }
    // Builds a hit with a fixed point, (1, 2, 3), which the tests look for again on the character
    // that was hit. The weapon damage is the same damage cut to a whole number.
    static ShotHit HitOn(BodyPartHitbox* box, float damage = 30) {
        ShotHit h;
        h.gameObject = &box->gameObject();
        h.hitbox = box;
        h.point = Vec3(1, 2, 3);
        h.direction = Vec3(0, 0, 1);
        h.damage = damage;
        h.weaponDamage = int(damage);
        return h;
    }
    /// A player under its own rig object.
    FirstPersonPlayer* RiggedPlayer(const std::string& name) {
        // The player sits below the rig, so switching the rig off hides the player with it.
        GameObject* rig = world().CreateObject(name + "Rig");
        return world().CreateObject(name, &rig->transform())->AddComponent<FirstPersonPlayer>();
    }
};

// ---- hit dispatch -------------------------------------------------------------------------

TEST_F(Hooks, EnemyHeadCountsOneHeadshotAndEveryHitDamages) {
    MakeMission();
    EnemyBehaviour* enemy = world().CreateObject("Enemy")->AddComponent<EnemyBehaviour>();
    BodyPartHitbox* head = Part("Head", shot_layers::kEnemyBodyPart, enemy);
    head->enemy = &enemy->gameObject();
    head->isHead = true;
    Frames(1);

    EXPECT_TRUE(weapon_hooks::DispatchHit(HitOn(head, 30)));
    EXPECT_EQ(mission->headShotCounter, 1);
    // Clearing the mark on the first hit is what keeps the second from counting. The damage does
    // not depend on it: health goes from 100 to 70 to 40.
    EXPECT_FALSE(head->isHead);
    EXPECT_FLOAT_EQ(enemy->Health, 70);
    EXPECT_EQ(enemy->hit_Point, Vec3(1, 2, 3));
    EXPECT_EQ(enemy->hit_Transform.Get(), &head->gameObject());

    EXPECT_TRUE(weapon_hooks::DispatchHit(HitOn(head, 30)));
    EXPECT_EQ(mission->headShotCounter, 1) << "a head counts once";
    EXPECT_FLOAT_EQ(enemy->Health, 40);
}

TEST_F(Hooks, AnEnemyPartWithoutOwnerDoesNothing) {
    MakeMission();
    BodyPartHitbox* head = Part("LooseHead", shot_layers::kEnemyBodyPart);
    head->isHead = true;
    // The layer alone decides that the game handles the hit, so the answer is true even though
    // there is nobody to hurt.
    EXPECT_TRUE(weapon_hooks::DispatchHit(HitOn(head)));
    EXPECT_EQ(mission->headShotCounter, 0);
    // The mark is kept, so a hit without an owner does not use up the headshot.
    EXPECT_TRUE(head->isHead);
}

TEST_F(Hooks, AHeadshotWithoutMissionControllerIsNotCounted) {
    EnemyBehaviour* enemy = world().CreateObject("Enemy")->AddComponent<EnemyBehaviour>();
    BodyPartHitbox* head = Part("Head", shot_layers::kEnemyBodyPart, enemy);
    head->enemy = &enemy->gameObject();
    head->isHead = true;
    Frames(1);
    // Without a mission there is no counter to raise, but the mark is still cleared and the damage
    // still lands: 100 - 10 = 90.
    EXPECT_TRUE(weapon_hooks::DispatchHit(HitOn(head, 10)));
    EXPECT_FALSE(head->isHead);
    EXPECT_FLOAT_EQ(enemy->Health, 90);
}

TEST_F(Hooks, EachLayerReachesItsOwner) {
    CivilianHandler* civil = world().CreateObject("Civil")->AddComponent<CivilianHandler>();
    SantaHandler* santa = world().CreateObject("Santa")->AddComponent<SantaHandler>();
    // A plain object is enough here, because a zombie hit goes out through the hook and touches no
    // component of the game.
    GameObject* zombie = world().CreateObject("Zombie");
    Frames(1);
    // Both hooks write to one list, so it shows the order of the calls as well as their arguments.
    std::vector<std::string> heard;
    ModeShotHooks::Get().rangeTargetHit = [&](GameObject& o) { heard.push_back("target " + o.Name()); };
    ModeShotHooks::Get().zombieHit = [&](GameObject& z, const ShotHit& h) {
        heard.push_back("zombie " + z.Name() + " " + std::to_string(h.weaponDamage));
    };
    int targetHits = 0;
    struct Counter : Component {
        int* n;
        void Count() { ++*n; }
    };
    Counter* counter = world().CreateObject("Listener")->AddComponent<Counter>();
    counter->n = &targetHits;
    EventHandler::targetHit.Subscribe(counter, &Counter::Count);

    BodyPartHitbox* civilPart = Part("CivilArm", shot_layers::kCivilianBodyPart, civil);
    civilPart->civil = &civil->gameObject();
    BodyPartHitbox* santaPart = Part("SantaHat", shot_layers::kSanta, santa);
    santaPart->santa = &santa->gameObject();
    BodyPartHitbox* zombiePart = Part("ZombieLeg", shot_layers::kZombieBodyPart);
    zombiePart->zombie = zombie;
    BodyPartHitbox* target = Part("Target", shot_layers::kRangeTarget);
    // This part and the wall below are on layers the game does not claim: dispatch must answer
    // false, which leaves the hit to the kit.
    BodyPartHitbox* kitCharacter = Part("KitNpc", shot_layers::kKitCharacter);
    BodyPartHitbox* wall = Part("Wall", 0);

    struct Case {
        BodyPartHitbox* box;
        bool handledByGame;
    };
    // The zombie comes before the target, and the list of heard calls further down relies on that
    // order. The wall, on layer 0, has no owner at all.
    for (const Case& c : {Case{civilPart, true}, Case{santaPart, true}, Case{zombiePart, true}, Case{target, true},
                          Case{kitCharacter, false}, Case{wall, false}})
        EXPECT_EQ(weapon_hooks::DispatchHit(HitOn(c.box, 45)), c.handledByGame) << c.box->gameObject().Name();

    // A single hit is enough to turn the civilian into a ragdoll, and Santa likewise.
    EXPECT_EQ(civil->civilianState, States::Ragdolled);
    EXPECT_EQ(civil->hit_Point, Vec3(1, 2, 3));
    EXPECT_EQ(santa->santaState, SantaState::Ragdoll);
    EXPECT_EQ(heard, (std::vector<std::string>{"zombie Zombie 45", "target Target"}));
    // The target hit goes two ways, to the range's hook and to the event; the other five hits did
    // not raise the event.
    EXPECT_EQ(targetHits, 1);

    // Without the range's hook the target-hit event is raised all the same.
    ModeShotHooks::Get().rangeTargetHit = nullptr;
    EXPECT_TRUE(weapon_hooks::DispatchHit(HitOn(target)));
    EXPECT_EQ(targetHits, 2);
    // The event is static and outlives the test, while the counter writes to a local variable, so
    // the subscription must not stay behind.
    EventHandler::targetHit.Unsubscribe(counter, &Counter::Count);
}

TEST_F(Hooks, ZombieOwnersAreLookedUpWhenTheirHitBoxesWake) {
    GameObject* zombie = world().CreateObject("Zombie");
    // The lookup goes by name only and would answer for either of the two parts below.
    ModeShotHooks::Get().findZombie = [&](GameObject& collider) { return collider.Name() == "Leg" ? zombie : nullptr; };
    InstallPlayerWeaponHooks();
    BodyPartHitbox* leg = Part("Leg", shot_layers::kZombieBodyPart);
    // The same name on the enemy layer: if the lookup were run for this part it would find the
    // zombie, so an empty owner proves that the layer is checked first.
    BodyPartHitbox* other = Part("Leg", shot_layers::kEnemyBodyPart);
    weapon_hooks::HitboxEnabled(*leg);
    weapon_hooks::HitboxEnabled(*other);
    EXPECT_EQ(leg->zombie.Get(), zombie);
    EXPECT_FALSE(other->zombie);
}

// ---- starting weapon and view --------------------------------------------------------------

TEST_F(Hooks, TheStartingWeaponFollowsTheModes) {
    // The zombie fake keeps weapon 0, so the 1 expected further down cannot be its own answer
    // passed straight through.
    FakeMode zombies, daily;
    daily.weapon = 4;
    EXPECT_EQ(weapon_hooks::FirstWeapon(), 0) << "absent key";
    SetPrefs(CustomPrefs::selected_Weapon, 3);
    EXPECT_EQ(weapon_hooks::FirstWeapon(), 3);
    // A registered daily mission goes before the stored choice, so 4 replaces 3.
    ModeRegistry::Register(ModeKind::DailyMission, &daily);
    EXPECT_EQ(weapon_hooks::FirstWeapon(), 4);
    ModeRegistry::Register(ModeKind::Zombie, &zombies);
    // With both modes registered the zombies win over the daily mission's 4.
    EXPECT_EQ(weapon_hooks::FirstWeapon(), 1);
    // The registry holds the addresses of these locals, so both must be taken out before the test
    // ends. With them gone the stored weapon counts again.
    ModeRegistry::Unregister(ModeKind::Zombie, &zombies);
    ModeRegistry::Unregister(ModeKind::DailyMission, &daily);
    EXPECT_EQ(weapon_hooks::FirstWeapon(), 3);
}

TEST_F(Hooks, TheCityViewComesFromTheStoredLevelsRecord) {
    MakeMission(3);
    // Makes the second record differ from the others, so that reading the wrong record for level 2
    // would show.
    mission->level_Data[1].x_Angle_min = -70;
    LookController* look = world().CreateObject("Look")->AddComponent<LookController>();
    look->isCityMode = true;
    struct Case {
        int stored;
        size_t record;
    };
    // Stored levels count from 1 and records from 0, so level 3 reads record 2. With three levels
    // in the mission, 0 and 9 are out of range and fall back to the first record.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, 0}, Case{9, 0}}) {
        SetPrefs(CustomPrefs::active_Level, c.stored);
        const std::optional<ViewSetup> view = weapon_hooks::ViewSetupFor(*look);
        ASSERT_TRUE(view) << c.stored;
        const LevelDataManager& r = mission->level_Data[c.record];
        // The controller is given the stored number as it is, even 9, although the view then comes
        // from record 0.
        EXPECT_EQ(look->level, c.stored);
        EXPECT_EQ(view->minHorizontal, r.x_Angle_min) << c.stored;
        EXPECT_EQ(view->maxHorizontal, r.x_Angle_max);
        EXPECT_EQ(view->minVertical, r.y_Angle_min);
        EXPECT_EQ(view->maxVertical, r.y_Angle_max);
        EXPECT_EQ(view->startHorizontal, r.view_angle_X) << c.stored;
        EXPECT_EQ(view->startVertical, r.view_angle_Y);
    }
}

TEST_F(Hooks, TheLookControllerStartsAtTheLevelsView) {
    SetPrefs(CustomPrefs::active_Level, 2);
    // The hooks and the stored level must be in place before the frame in which the look
    // controller starts, since it asks for its view then.
    InstallPlayerWeaponHooks();
    MakeMission(2);
    // Only the starting angle is changed; the limits and the vertical angle checked below are the
    // ones MakeMission gives the record.
    mission->level_Data[1].view_angle_X = 25;
    LookController* look = player->gameObject().AddComponent<LookController>();
    look->isCityMode = true;
    Frames(1);
    EXPECT_EQ(look->Limits().minHorizontal, -40);
    EXPECT_EQ(look->Limits().maxVertical, 10);
    EXPECT_FLOAT_EQ(look->Horizontal(), 25);
    EXPECT_FLOAT_EQ(look->Vertical(), -5);
}

TEST_F(Hooks, OnlyMarkedLookControllersTakeAModesView) {
    MakeMission();
    FakeMode daily;
    daily.view = ViewSetup{-10, 10, -5, 5, 2, 1};
    ModeRegistry::Register(ModeKind::DailyMission, &daily);
    LookController* look = world().CreateObject("Look")->AddComponent<LookController>();
    // A daily mission with a view is registered, but the controller carries no mark, so it is
    // offered nothing.
    EXPECT_FALSE(weapon_hooks::ViewSetupFor(*look));
    look->isDailyMission = true;
    ASSERT_TRUE(weapon_hooks::ViewSetupFor(*look));
    EXPECT_EQ(weapon_hooks::ViewSetupFor(*look)->startHorizontal, 2);
    ModeRegistry::Unregister(ModeKind::DailyMission, &daily);
    EXPECT_FALSE(weapon_hooks::ViewSetupFor(*look)) << "no daily mission: the kit keeps its own";
    look->isCityMode = true;
    // The mission still exists in the world; only the global pointer is cleared, and that is where
    // the city view is looked up.
    GameManager::instance = nullptr;
    EXPECT_FALSE(weapon_hooks::ViewSetupFor(*look)) << "no mission: the kit keeps its own";
}

// ---- tutorial, events ---------------------------------------------------------------------

TEST_F(Hooks, HeldControlsDriveTheTutorialUntilItIsDone) {
    weapon_hooks::FireControlHeld();  // no mission: nothing to call
    MakeMission();
    Frames(1);
    // Holding the zoom control does what the tutorial's zoom click does: it brings up the fire
    // prompt. Holding fire then takes the prompt away.
    weapon_hooks::ZoomControlHeld();
    EXPECT_TRUE(Shown(mission->fireButton[0]));
    weapon_hooks::FireControlHeld();
    EXPECT_FALSE(Shown(mission->fireButton[0]));

    // From here the tutorial counts as done, so holding zoom must not bring the prompt back.
    SetPrefs(CustomPrefs::isTutorial, 1);
    weapon_hooks::ZoomControlHeld();
    EXPECT_FALSE(Shown(mission->fireButton[0]));
}

TEST_F(Hooks, ShotsAndPickupsRaiseTheirEvents) {
    struct Listener : Component {
        int fired = 0;
        std::vector<int> guns;
        void Fired() { fired++; }
        void Picked(int id) { guns.push_back(id); }
    };
    Listener* l = world().CreateObject("Listener")->AddComponent<Listener>();
    EventHandler::playerFired.Subscribe(l, &Listener::Fired);
    EventHandler::onGunPicked.Subscribe(l, &Listener::Picked);
    InstallPlayerWeaponHooks();
    // The hooks are called directly, as the kit would after a shot and a pickup; the game's events
    // must follow from them.
    KitHooks::Get().playerFired();
    KitHooks::Get().weaponPicked(5);
    EXPECT_EQ(l->fired, 1);
    EXPECT_EQ(l->guns, std::vector<int>{5});
    // The events are static and would otherwise keep a listener whose object goes away with the
    // world.
    EventHandler::playerFired.Unsubscribe(l, &Listener::Fired);
    EventHandler::onGunPicked.Unsubscribe(l, &Listener::Picked);
}

// ---- shot effects -------------------------------------------------------------------------

TEST_F(Hooks, AHiddenRigSuppressesTheShotEffectsByMode) {
    struct Case {
        const char* name;
        bool mission;
        // Which mode controller to register, if any; together with the mission flag this sets the
        // scene for the row. The flags from flash to sound are the expected answers.
        std::optional<ModeKind> other;
        bool rigShown;
        bool flash, shell, tracer, sound;
    };
    // With the rig shown, the mission and the zombies allow all four effects, the range shells and
    // sound, the daily mission sound only. Hiding the rig silences everything except the range's
    // sound. With no controller at all, only the sound is left.
    const Case cases[] = {
        {"no controller", false, std::nullopt, true, false, false, false, true},
        {"mission, rig shown", true, std::nullopt, true, true, true, true, true},
        {"mission, rig hidden", true, std::nullopt, false, false, false, false, false},
        {"zombies, rig shown", false, ModeKind::Zombie, true, true, true, true, true},
        {"zombies, rig hidden", false, ModeKind::Zombie, false, false, false, false, false},
        {"range, rig shown", false, ModeKind::ShootingRange, true, false, true, false, true},
        {"range, rig hidden", false, ModeKind::ShootingRange, false, false, false, false, true},
        {"daily, rig shown", false, ModeKind::DailyMission, true, false, false, false, true},
        {"daily, rig hidden", false, ModeKind::DailyMission, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMode mode;
        FirstPersonPlayer* p = RiggedPlayer("Player");
        if (c.mission) {
            MakeMission();
            // The mission must ask about this player, because this is the one whose rig the row
            // shows or hides.
            mission->_player = p;
        }
        if (c.other) {
            mode.player = p;
            ModeRegistry::Register(*c.other, &mode);
        }
        p->Rig().SetActive(c.rigShown);
        EXPECT_EQ(weapon_hooks::ShotEffectAllowed(ShotEffect::MuzzleFlash), c.flash);
        EXPECT_EQ(weapon_hooks::ShotEffectAllowed(ShotEffect::ShellEjection), c.shell);
        EXPECT_EQ(weapon_hooks::ShotEffectAllowed(ShotEffect::Tracer), c.tracer);
        EXPECT_EQ(weapon_hooks::ShotEffectAllowed(ShotEffect::Sound), c.sound);
        // The fake mode lives for one pass of the loop, so the registry must forget it here;
        // otherwise the next row would reach a dead object and be judged by the wrong mode.
        ModeRegistry::ClearForTests();
        world().Clear();
    }
}

}  // namespace
}  // namespace mission_test
