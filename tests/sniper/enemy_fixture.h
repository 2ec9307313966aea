#pragma once
// A small sniper level built in code: a mission controller with its player, and characters with
// the parts their templates give them, stepped at a fixed frame time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/shared/EventHandler.h"
#include "game/sniper/CharacterParts.h"
#include "game/sniper/CivilianHandler.h"
#include "game/sniper/CoverPoint.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/EnemyBullet.h"
#include "game/sniper/EnemyTypes.h"
#include "game/sniper/AnimationTriggers.h"
#include "game/sniper/GameManager.h"
#include "game/sniper/SniperTypes.h"

namespace enemy_test {

using namespace vantage;

/// 1/64 s: an exact binary fraction, so that times add up without drift.
constexpr float kFrame = 1.0f / 64;
constexpr const char* kBulletTemplate = "TestEnemyBullet";
constexpr const char* kCinematicBulletTemplate = "TestCinematicBullet";

/// The state a character's animator shows before any trigger.
constexpr const char* kNoTrigger = "Default";

/// A controller whose states are named after the triggers that start them, so a character's
/// current state tells the last trigger it set. Playing "walk_with_Call", the trigger "Walk"
/// leads to "walk_with_Call>Walk" (the phone walk of civilians sets both).
inline std::shared_ptr<const AnimatorController> TriggerNamedController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Still";
        clip->loop = true;
        auto c = std::make_shared<AnimatorController>();
        c->name = "TriggerNamed";
        c->defaultState = kNoTrigger;
        c->crossFade = 0;
        auto addState = [&](const std::string& name) {
            AnimatorState state;
            state.name = name;
            state.clipName = clip->name;
            state.clip = clip;
            c->states.push_back(state);
        };
        addState(kNoTrigger);
        auto addTrigger = [&](std::string_view t) {
            std::string name(t);
            if (c->triggers.count(name)) return;
            addState(name);
            c->triggers[name] = name;
        };
        for (std::string_view t : AnimationTriggers::kEnemyTriggers) addTrigger(t);
        for (std::string_view t : AnimationTriggers::kCivilianTriggers) addTrigger(t);
        addState("walk_with_Call>Walk");
        for (AnimatorState& state : c->states)
            if (state.name == "walk_with_Call") state.triggers["Walk"] = "walk_with_Call>Walk";
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

struct SniperFixture : ::testing::Test {
    std::filesystem::path assets;
    std::filesystem::path shippedAssets = Assets::Root();
    Runtime runtime;
    GameObject* missionObject = nullptr;
    GameManager* mission = nullptr;
    FirstPersonPlayer* player = nullptr;

    SniperFixture() {
        EventHandler::ClearAllForTests();
        Random::Seed(7);
        assets = std::filesystem::temp_directory_path() /
                 ("vantage-enemies-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "templates");
        std::ofstream(assets / "templates" / (std::string(kBulletTemplate) + ".json"))
            << R"({"root": {"name": "EnemyBullet", "components": [{"type": "EnemyBullet"}]}})";
        std::ofstream(assets / "templates" / (std::string(kCinematicBulletTemplate) + ".json"))
            << R"({"root": {"name": "CinematicBullet", "components": [{"type": "Bullet"}]}})";
        Assets::SetRoot(assets);
        DataFolder::Set(assets / "data");
        Templates::ClearCache();
        RegisterSniperTypes();
        RegisterCinematicsTypes();
        RegisterEnemyTypes();
        Log::Clear();
        Log::SetEchoToStderr(false);
    }

    ~SniperFixture() override {
        runtime.GetWorld().Clear();
        EventHandler::ClearAllForTests();
        Templates::ClearCache();
        Log::SetEchoToStderr(true);
        Assets::SetRoot(shippedAssets);
        std::filesystem::remove_all(assets);
    }

    World& world() { return runtime.GetWorld(); }

    /// The mission controller with a player at `playerAt`; `targetKills` kills win the level.
    GameManager* MakeMission(int targetKills = 10, Vec3 playerAt = Vec3(0, 10, -50)) {
        GameObject* playerObject = world().CreateObject("Player");
        playerObject->transform().SetPosition(playerAt);
        player = playerObject->AddComponent<FirstPersonPlayer>();
        missionObject = world().CreateObject("GameManager");
        mission = missionObject->AddComponent<GameManager>();
        mission->_player = player;
        mission->target_Kills = targetKills;
        mission->time_Counter = 1e6f;  // no "Time Over" in these tests
        mission->firendly_Kill_Label = world().CreateObject("FailureReason")->AddComponent<Text>();
        return mission;
    }

    /// The killing-shot cinematic: the bullet template and a sequencer with no cameras.
    BulletTimeController* MakeCinematic() {
        BulletTimeController* sequencer = world().CreateObject("BulletTime")->AddComponent<BulletTimeController>();
        mission->actionCamera = sequencer;
        mission->actionCam_Bullet = TemplateRef{kCinematicBulletTemplate};
        return sequencer;
    }
    std::vector<Bullet*> CinematicBullets() { return world().FindObjectsOfType<Bullet>(true); }

    /// A character with an animation controller, a ragdoll switch and an audio source.
    EnemyBehaviour* MakeCharacter(const std::string& name, Vec3 at = Vec3(0)) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        AddAnimatedBody(*o);
        AudioSource* sound = o->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        sound->clip = ClipRef("rifle_shot");
        return o->AddComponent<EnemyBehaviour>();
    }

    /// An armed enemy holding a rifle with a muzzle, a flash and the test bullet.
    EnemyBehaviour* MakeRifleman(const std::string& name, Vec3 at = Vec3(0)) {
        EnemyBehaviour* e = MakeCharacter(name, at);
        GameObject* rifle = world().CreateObject(name + "/Rifle", &e->transform());
        rifle->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* pin = world().CreateObject(name + "/FirePin", &rifle->transform());
        GameObject* flash = world().CreateObject(name + "/Flash", &pin->transform());
        e->rifle = rifle;
        e->isRifleActive = true;
        e->firePin = pin;
        e->muzzleFlash = flash;
        e->bullet_Prefab = TemplateRef{kBulletTemplate};
        return e;
    }

    WaypointGroup* MakePath(const std::string& name, const std::vector<Vec3>& points) {
        GameObject* o = world().CreateObject(name);
        WaypointGroup* group = o->AddComponent<WaypointGroup>();
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* p = world().CreateObject(name + "_" + std::to_string(i), &o->transform());
            p->transform().SetPosition(points[i]);
            group->wayPoints.push_back(p);
        }
        return group;
    }

    CoverPoint* MakeCoverPoint(const std::string& name, bool occupied = false) {
        GameObject* o = world().CreateObject(name);
        CoverPoint* point = o->AddComponent<CoverPoint>();
        point->isOccupied = occupied;
        point->cover_Position = world().CreateObject(name + "_Position", &o->transform());
        return point;
    }

    /// A body part of `character` with a rigid body that the physics does not move.
    Rigidbody* MakeBodyPart(Component& character, const std::string& name) {
        GameObject* o = world().CreateObject(name, &character.transform());
        Rigidbody* body = o->AddComponent<Rigidbody>();
        body->useGravity = false;
        return body;
    }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    void Run(float seconds) { runtime.RunFor(seconds, kFrame); }
    double Now() const { return Time::TimeSinceStart(); }

    /// The animator with the trigger-named controller and the ragdoll switch of a character.
    static void AddAnimatedBody(GameObject& o) {
        o.AddComponent<Animator>()->SetController(TriggerNamedController());
        o.AddComponent<RagdollSwitch>();
    }
    static Animator& AnimatorOf(Component& c) { return *c.GetComponent<Animator>(); }
    /// The animator's state: the last trigger set, or kNoTrigger.
    static std::string State(Component& c) { return AnimatorOf(c).CurrentState(); }
    /// Back to kNoTrigger, to see whether a trigger is set from here on.
    static void ForgetTriggers(Component& c) { AnimatorOf(c).Play(kNoTrigger); }
    static bool IsRagdolled(Component& c) { return c.GetComponent<RagdollSwitch>()->IsRagdoll(); }

    /// The reason of the last mission failure started ("" while there was none).
    std::string FailureShown() const {
        Text* label = mission ? mission->firendly_Kill_Label.Get() : nullptr;
        return label ? label->text : "";
    }
    /// How many failure routines have reached the final panel (2.5 s after each failure).
    static int FailuresCompleted() {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.text == "Failed TO Kill";
        return n;
    }

    int BulletCount() { return int(world().FindObjectsOfType<EnemyBullet>().size()); }
    static bool Shown(const ObjectHandle& o) { return o.Get() && o->ActiveSelf(); }
};

}  // namespace enemy_test
