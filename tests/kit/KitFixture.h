#pragma once
// A first-person rig built in code over a running physics world, a throw-away assets folder for
// weapon model templates, and two test weapons. Frames are a fixed 1/16 s (below the runtime's
// clamp on a frame), so fire and reload times of whole sixteenths fall exactly on frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/InputController.h"
#include "engine/kit/KitHooks.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"

namespace vantage::test {

constexpr float kFrame = 0.0625f;
constexpr int kRifle = 1;   // sniper rifle: 2 zoom levels, leaves the scope after a shot
constexpr int kCarbine = 2;  // no scope

inline WeaponRecord Rifle() {
    WeaponRecord w;
    w.id = kRifle;
    w.name = "Test Rifle";
    w.damage = 100;
    w.magazine = 3;
    w.reserveAmmo = 6;
    w.fireInterval = 0.5f;
    w.reloadTime = 1.0f;
    w.zoomLevels = {20, 10};
    w.sniper = true;
    w.model = "TestRifleModel";
    w.sound = "rifle_shot";
    return w;
}

inline WeaponRecord Carbine() {
    WeaponRecord w;
    w.id = kCarbine;
    w.name = "Test Carbine";
    w.damage = 25;
    w.magazine = 10;
    w.reserveAmmo = 20;
    w.fireInterval = 0.25f;
    w.reloadTime = 0.5f;
    w.sniper = false;
    w.model = "TestCarbineModel";
    w.sound = "pistol_shot";
    return w;
}

struct Rig {
    GameObject* root = nullptr;
    FirstPersonPlayer* player = nullptr;
    LookController* look = nullptr;
    InputController* input = nullptr;
    Camera* camera = nullptr;
    WeaponInventory* inventory = nullptr;
    WeaponController* weapon = nullptr;
};

struct KitFixture : ::testing::Test {
    std::filesystem::path root;
    Runtime runtime;
    PhysicsSystem physics;
    World& world = runtime.GetWorld();

    KitFixture() {
        root = std::filesystem::temp_directory_path() /
               ("vantage-kit-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "templates");
        Assets::SetRoot(root);
        Templates::ClearCache();
        // The rifle's model has a muzzle with its flash; the carbine's has none.
        Write("templates/TestRifleModel.json",
              R"({"root": {"name": "RifleModel", "children": [
                    {"name": "Body", "children": [
                      {"name": "Muzzle", "position": [0, 0, 0.8], "children": [{"name": "MuzzleFlash"}]}]}]}})");
        Write("templates/TestCarbineModel.json", R"({"root": {"name": "CarbineModel"}})");
        WeaponCatalog::Set({Rifle(), Carbine()});
        KitHooks::Reset();
        runtime.AddSystem(&physics);
    }
    ~KitFixture() override {
        KitHooks::Reset();
        WeaponCatalog::Clear();
        world.Clear();
        runtime.RemoveSystem(&physics);
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    /// The rig at `position`, camera 1.6 units above it; nothing starts until the first frame.
    Rig MakeRig(const Vec3& position = Vec3(0)) {
        Rig r;
        world.BeginBuild();
        r.root = world.CreateObject("PlayerRig");
        r.root->transform().SetPosition(position);
        GameObject* body = world.CreateObject("Player", &r.root->transform());
        body->SetLayer(FirstPersonPlayer::kPlayerLayer);
        r.player = body->AddComponent<FirstPersonPlayer>();
        auto* capsule = body->AddComponent<CapsuleCollider>();
        capsule->center = {0, 1, 0};
        auto* bodyRb = body->AddComponent<Rigidbody>();
        bodyRb->isKinematic = true;
        bodyRb->useGravity = false;
        r.look = body->AddComponent<LookController>();
        r.input = body->AddComponent<InputController>();
        r.input->readDevices = false;
        GameObject* cam = world.CreateObject("Camera", &body->transform());
        cam->transform().SetLocalPosition({0, 1.6f, 0});
        r.camera = cam->AddComponent<Camera>();
        r.look->pitchObject = cam->Handle();
        GameObject* holder = world.CreateObject("WeaponHolder", &cam->transform());
        r.inventory = holder->AddComponent<WeaponInventory>();
        r.weapon = holder->AddComponent<WeaponController>();
        world.EndBuild();
        return r;
    }

    /// A static box of `size` at `position` on `layer`.
    GameObject* MakeBox(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1), int layer = 0) {
        GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }
};

}  // namespace vantage::test
