#pragma once
// A shot-cinematic scene built in code: the camera rig and physics systems, a throw-away assets
// folder with a flight path, a victim path and a cart template, stand-in mode controllers and a
// stand-in victim. Stepped at a fixed 1/64 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/CameraRigSystem.h"
#include "engine/camrig/CamrigTypes.h"
#include "engine/camrig/PathCart.h"
#include "engine/camrig/SplinePath.h"
#include "engine/camrig/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/cinematics/Bullet.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/CameraCartController.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/cinematics/ShotVictims.h"
#include "game/cinematics/TimeScaleController.h"

namespace cinematics_test {

using namespace vantage;

// A power of two is exact in binary, so frame times add up without rounding: 16 frames are exactly
// 0.25 s.
constexpr float kFrame = 1.0f / 64;

/// A mode controller that writes what the cinematic asks of it into a shared log.
struct FakeHost : ActionCameraHost {
    std::string name;
    // Borrowed from the fixture, and must be set before any call, because the methods write
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    // May stay null; the sequencer tests set it to name the rig that the cinematic hides.
    FirstPersonPlayer* player = nullptr;
    bool running = false;
    FirstPersonPlayer* ActionCameraPlayer() const override { return player; }
    void PlayActionCameraFireSound() override { log->push_back(name + " fire sound"); }
    void PlayImpactSound() override { log->push_back(name + " impact sound"); }
    void ShowVictoryPanel() override { log->push_back(name + " victory"); }
    void SetActionCameraRunning(bool r) override {
        running = r;
        log->push_back(name + (r ? " running" : " stopped"));
    }
};

/// Marks a character that the cinematic bullet can make fall.
struct Victim : Component {
    // Raised by the function that the fixture's victim finder returns, once per call.
    int falls = 0;
};

struct CinematicsFixture : ::testing::Test {
    std::filesystem::path dir;
    // Declared before the systems, so they are destroyed first; the destructor therefore has to
    // detach them from the runtime.
    Runtime runtime;
    CameraRigSystem rig;
    PhysicsSystem physics;
    std::vector<std::string> log;
    // Neither is registered by the fixture; a test registers those it needs, which also lets it
    // run with none.
    FakeHost mission, daily;

    CinematicsFixture() {
        // A fixed seed makes random camera choices repeat from run to run.
        Random::Seed(5);
        Log::Clear();
        Log::SetEchoToStderr(false);
        // Process id and test name keep tests running in parallel out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("vantage-cinematics-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "templates");
        Assets::SetRoot(dir);
        // Templates have the same names in every test, so a cached one could otherwise come from
        // an earlier folder.
        Templates::ClearCache();
        RegisterCamrigTypes();
        RegisterCinematicsTypes();
        RegisterPhysicsTypes();
        // This path is 10 units long, a figure the sequencer test uses to work out the cart's
        // speed.
        Write("FlightPath", R"({"root": {"name": "FlightPath", "components": [
            {"type": "SplinePath", "fields": {"points": [[0, 0, 0], [0, 0, 10]]}}]}})");
        Write("VictimPath", R"({"root": {"name": "VictimPath", "components": [
            {"type": "SplinePath", "fields": {"points": [[-3, 1, 0], [3, 1, 0]]}}]}})");
        Write("Cart", R"({"root": {"name": "Cart", "components": [
            {"type": "PathCart", "fields": {"speed": 4}},
            {"type": "CameraCartController", "fields": {"followTarget": true}}],
            "children": [{"name": "Lens", "components": [{"type": "VirtualCamera"}]}]}})");
        Write("ShotBullet", R"({"root": {"name": "ShotBullet", "components": [{"type": "Bullet"}]}})");
        mission.name = "mission";
        daily.name = "daily";
        mission.log = daily.log = &log;
        // Returns an empty function when no Victim is found on the part or its parents; the bullet
        // reads that as nothing to hit. The returned function holds a plain pointer, so it must be
        // called only while the victim exists.
        ShotVictims::SetFinder([](Transform& part) -> std::function<void()> {
            Victim* v = part.gameObject().GetComponentInParent<Victim>();
            if (!v) return {};
            return [v] { v->falls++; };
        });
        runtime.AddSystem(&rig);
        runtime.AddSystem(&physics);
    }

    // Controllers and finder are withdrawn first, since the slots hold pointers to this fixture's
    // members. The world is then cleared while both systems are still attached, and only
    // afterwards are they removed.
    ~CinematicsFixture() override {
        ActionCameraHosts::Unregister(ActionCameraSlot::Mission, &mission);
        ActionCameraHosts::Unregister(ActionCameraSlot::DailyMission, &daily);
        ShotVictims::SetFinder({});
        runtime.GetWorld().Clear();
        runtime.RemoveSystem(&rig);
        runtime.RemoveSystem(&physics);
        Templates::ClearCache();
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(dir);
    }

    World& world() { return runtime.GetWorld(); }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(dir / "templates" / (name + ".json")) << json;
    }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    // Rounds to the nearest whole frame: 1.1 s is 70.4 frames and runs 70.
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

    void Register(FakeHost& host, ActionCameraSlot slot) { ActionCameraHosts::Register(slot, &host); }

    /// A character standing at `at` with a body part ("Chest") one unit above its root.
    Transform* MakeVictim(Vec3 at) {
        GameObject* o = world().CreateObject("Victim");
        o->transform().SetPosition(at);
        o->AddComponent<Victim>();
        GameObject* chest = world().CreateObject("Chest", &o->transform());
        chest->transform().SetLocalPosition(Vec3(0, 1, 0));
        // Returns the part and not the root, so code given a hit has to climb to the parent to
        // find the character.
        return &chest->transform();
    }

    /// A bullet made from its template at `from` and launched at `to` with `speed`.
    Bullet* Launch(Vec3 from, Vec3 to, Transform* hit, float speed = 25) {
        GameObject* o = Templates::Instantiate(TemplateRef{"ShotBullet"}, from, math::Identity());
        Bullet* b = o->GetComponent<Bullet>();
        // The aim point is separate from the hit part, so a test may pass a null part or a point
        // away from it.
        b->Launch(speed, hit, to);
        return b;
    }
};

}  // namespace cinematics_test
