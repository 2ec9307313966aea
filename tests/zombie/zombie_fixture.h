/*
 * Builds a fresh running world for each test and supplies the helpers that act on it. The
 * constructor resets state shared between tests, registers the component types, attaches physics
 * and animation and subscribes to the game's events. A test then calls Spawn, moves time on with
 * Frames or Seconds and hits a zombie with Shoot. The events come back through OnBlow and OnDeath
 * into counters the test reads. Game time advances only when a test asks for frames.
 */
#pragma once
// The game's own zombie templates (assets/templates/Zombie_*.json) with physics and animation,
// on a ground slab whose top is at the yard's height, chasing a stand-in for the player. Frames
// are a fixed 1/64 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/kit/KitTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/cinematics/FloatingScore.h"
#include "game/shared/EventHandler.h"
#include "game/tools/ToolTypes.h"
#include "game/shared/ModeRegistry.h"
#include "game/zombie/FlickerFade.h"
#include "game/zombie/ZombieTypes.h"
#include "game/zombie/Zombie_Behavior.h"

namespace zombie_test {

using namespace vantage;

// Member order matters: world is bound to the runtime's own world, so runtime has to be declared
// before it. The two systems are destroyed before runtime, which is why the destructor detaches
// them first.
struct ZombieFixture : ::testing::Test {
    // A power of two, so a frame's length is exact in a float and adding frames up brings no
    // rounding drift.
    static constexpr float kFrame = 1.0f / 64;
    static constexpr float kGround = -0.25f;
    Runtime runtime;
    PhysicsSystem physics;
    AnimationSystem animation;
    World& world = runtime.GetWorld();
    GameObject* player = nullptr;
    // The counters run on for the whole test; one that checks several cases has to reset them
    // itself.
    int blows = 0;
    float damage = 0;
    int deaths = 0;

    ZombieFixture() {
        // Clearing comes before the Subscribe calls at the end, since it would otherwise drop the
        // fixture's own handlers.
        EventHandler::ClearAllForTests();
        ModeRegistry::ClearForTests();
        Random::Seed(3);
        Assets::SetRoot(std::filesystem::path(VANTAGE_SOURCE_DIR) / "assets");
        AnimationClips::ClearCache();
        AnimatorControllers::ClearCache();
        Templates::ClearCache();
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterAudioTypes();
        RegisterUiTypes();
        RegisterKitTypes();
        RegisterAnimTypes();
        RegisterCinematicsTypes();
        RegisterToolTypes();
        RegisterZombieTypes();
        // A physics step is as long as a frame, which keeps the two in step.
        runtime.GetClock().fixedDeltaTime = kFrame;
        runtime.AddSystem(&physics);
        runtime.AddSystem(&animation);
        GameObject* ground = world.CreateObject("Ground");
        // The slab is 1 thick and placed by its centre: -0.25 - 0.5 = -0.75, which puts its top at
        // -0.25.
        ground->transform().SetPosition(Vec3(0, kGround - 0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vec3(60, 1, 60);
        player = world.CreateObject("Player");
        player->transform().SetPosition({0, kGround, 0});
        EventHandler::playerHit.Subscribe(this, &ZombieFixture::OnBlow);
        EventHandler::enemyDeath.Subscribe(this, &ZombieFixture::OnDeath);
    }
    ~ZombieFixture() override {
        // The world is emptied while both systems are still attached. The subscriptions hold this
        // fixture's address, so they must go before it does.
        world.Clear();
        EventHandler::ClearAllForTests();
        runtime.RemoveSystem(&animation);
        runtime.RemoveSystem(&physics);
    }

    /// A zombie of `kind` standing `distance` units in front of the player, facing it.
    Zombie_Behavior* Spawn(const std::string& kind = "Zombie_Walker", float distance = 10) {
        GameObject* z = Templates::Instantiate(TemplateRef{kind}, {0, kGround, distance}, Quat(1, 0, 0, 0));
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // failure is recorded and an exception ends the test.
        if (!z) {
            ADD_FAILURE() << kind << " cannot be built";
            throw std::runtime_error("no zombie");  // the test cannot go on without it
        }
        z->transform().LookAt(player->transform().Position());
        auto* b = z->GetComponent<Zombie_Behavior>();
        // Set before any frame runs, so the zombie has its target from its first update.
        b->target = player->Handle();
        return b;
    }

    void OnBlow(float d) {
        ++blows;
        damage += d;
    }
    void OnDeath() { ++deaths; }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    // Rounds to the nearest frame: 0.2 s is 12.8 frames and becomes 13.
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

    static int Shown(const FlickerFade& f) {
        int n = 0;
        // A part whose object is gone counts as not shown. ActiveSelf reads the part's own switch,
        // whatever its parents' state.
        for (const ObjectHandle& h : f.GFX) n += h.Get() && h->ActiveSelf();
        return n;
    }
    /// A shot of `damage` into body part `part` (a path under the zombie), from the player.
    static void Shoot(Zombie_Behavior& z, const std::string& part, int damage) {
        // A missing part ends only this helper; the test itself carries on after the recorded
        // failure.
        Transform* t = z.transform().Find(part);
        ASSERT_NE(t, nullptr) << part;
        const Vec3 point = t->Position();
        // The hit goes straight to the behavior with no ray cast, so nothing in between can stop
        // it. Its direction runs from a fixed point 1.5 above the origin, 1.75 above the ground,
        // where Spawn's player stands.
        z.GetRagdollInfo(t->gameObject().GetComponent<Rigidbody>(), t, glm::normalize(point - Vec3(0, 1.5f, 0)),
                         point, damage);
    }
    int Popups() const {
        int n = 0;
        // Looks at root objects only, so a score parented to something else would not be counted.
        for (GameObject* root : world.Roots()) n += root->GetComponent<FloatingScore>() != nullptr;
        return n;
    }
};

}  // namespace zombie_test
