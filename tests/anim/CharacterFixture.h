/*
 * Gives tests a running world that holds real character templates. The constructor points the
 * asset root at the source tree, empties the clip, controller and template caches, registers the
 * component types, and then adds physics and animation to its runtime. After that a test spawns a
 * character, steps frames and looks bones up by name. The two tables at the top are what tests
 * loop over to cover each role and each physical bone.
 */
#pragma once
// The game's own character templates (assets/templates/Humanoid*.json) with physics and the
// animation system, stepped in fixed frames of 0.02 s, on a ground slab whose top is at y = 0.
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Core.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/KitTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "game/tools/ToolTypes.h"

namespace vantage::test {

/// Every role's template, with the layer its body parts are on.
struct Role {
    const char* templateName;
    int layer;
    // Tests also compare this text to choose which idle state to play, since the Zombie and Santa
    // roles have their own.
    const char* controller;
};
inline const std::vector<Role>& Roles() {
    static const std::vector<Role> roles = {
        {"Humanoid_ArmedEnemy", 9, "Enemy"}, {"Humanoid_CounterSniper", 9, "Enemy"},
        {"Humanoid_HostageTaker", 9, "Enemy"}, {"Humanoid_Friendly", 9, "Enemy"},
        {"Humanoid_Civilian", 16, "Civilian"}, {"Humanoid_Hostage", 16, "Civilian"},
        {"Humanoid_Santa", 22, "Santa"}, {"Humanoid_Zombie", 17, "Zombie"},
        {"Humanoid_ZombieRunner", 17, "Zombie"}, {"Humanoid_ZombieBrute", 17, "Zombie"},
    };
    return roles;
}

/// The bones that carry a collider, a rigid body and a hit box.
inline const std::vector<std::string>& MainBones() {
    static const std::vector<std::string> bones = {"Hips", "Spine", "Head", "LeftArm", "RightArm", "LeftForeArm",
                                                   "RightForeArm", "LeftUpLeg", "RightUpLeg", "LeftLeg", "RightLeg"};
    return bones;
}

struct CharacterFixture : ::testing::Test {
    static constexpr float kFrame = 0.02f;
    Runtime runtime;
    PhysicsSystem physics;
    AnimationSystem animation;
    // Refers into runtime, so it must stay declared after it: members are initialised in the order
    // of declaration.
    World& world = runtime.GetWorld();

    CharacterFixture() {
        Assets::SetRoot(std::filesystem::path(VANTAGE_SOURCE_DIR) / "assets");
        // These caches are reached through static calls and not through the fixture, so what an
        // earlier test loaded could otherwise carry over into this one.
        AnimationClips::ClearCache();
        AnimatorControllers::ClearCache();
        Templates::ClearCache();
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterUiTypes();
        RegisterKitTypes();
        RegisterAnimTypes();
        RegisterToolTypes();
        runtime.GetClock().fixedDeltaTime = kFrame;
        runtime.AddSystem(&physics);
        runtime.AddSystem(&animation);
        GameObject* ground = world.CreateObject("Ground");
        // The box is 1 high and centred at -0.5, so it spans y = -1 to 0.
        ground->transform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vec3(40, 1, 40);
    }
    ~CharacterFixture() override {
        // Objects go first, while both systems are still registered. The systems are destroyed
        // before runtime, being declared after it, so they are taken out of it here.
        world.Clear();
        runtime.RemoveSystem(&animation);
        runtime.RemoveSystem(&physics);
    }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    // Rounds to the nearest whole frame: 0.5 s gives 25 frames. A plain cast would lose a frame
    // where the division lands just below a whole number.
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

    GameObject* Spawn(const std::string& templateName, const Vec3& at = Vec3(0)) {
        GameObject* g = Templates::Instantiate(TemplateRef{templateName}, at, math::Identity());
        EXPECT_NE(g, nullptr) << templateName;
        return g;
    }
    static Transform& Bone(GameObject* character, const std::string& name) {
        Transform* t = skeleton::FindBone(character->transform(), name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
};

}  // namespace vantage::test
