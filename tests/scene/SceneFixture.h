/*
 * Gives a scene test an empty assets folder and a runtime to load into. The constructor points the
 * asset root at that folder, drops cached templates, registers the two component types and adds
 * the scene manager, so a test just writes its JSON and calls the loader. The root, the template
 * cache and the type registry are shared by the whole process, which is why they are set up again
 * for each test.
 */
#pragma once
// A throw-away assets folder with scene and template files written by the test, and two small
// component types with fields of every kind the loader reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Records.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace vantage::test {

enum class Mood { Calm = 0, Alert = 1, Angry = 2 };

struct Target : Component {
    int hits = 0;
    std::vector<std::string>* journal = nullptr;
};

struct Mover : Component {
    int count = 0;
    float speed = 0;
    bool loop = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    std::vector<float> stops;
    ObjectHandle follow;
    Ref<Target> target;
    TemplateRef bullet;
    std::vector<ObjectHandle> waypoints;
    // What Awake saw: references must already be in place.
    bool targetSetAtAwake = false;
    void Awake() override { targetSetAtAwake = bool(target); }
};

// Runs once per test, so the same types are added to the registry repeatedly. The strings are the
// keys a scene's "fields" object must use.
inline void RegisterFixtureTypes() {
    TypeRegistry::Get().Add<Target>("Target").Field("hits", &Target::hits);
    TypeRegistry::Get()
        .Add<Mover>("Mover")
        .Field("count", &Mover::count)
        .Field("speed", &Mover::speed)
        .Field("loop", &Mover::loop)
        .Field("label", &Mover::label)
        .Field("mood", &Mover::mood)
        .Field("offset", &Mover::offset)
        .Field("turn", &Mover::turn)
        .Field("tint", &Mover::tint)
        .Field("stops", &Mover::stops)
        .Field("follow", &Mover::follow)
        .Field("target", &Mover::target)
        .Field("bullet", &Mover::bullet)
        .Field("waypoints", &Mover::waypoints);
}

struct SceneFixture : ::testing::Test {
    std::filesystem::path root;
    Runtime runtime;
    SceneManager scenes;

    SceneFixture() {
        // Process id and test name keep parallel runs apart. A parameterised test's name contains
        // a slash, so its folder is nested.
        root = std::filesystem::temp_directory_path() /
               ("vantage-scene-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        Assets::SetRoot(root);
        Templates::ClearCache();
        RegisterFixtureTypes();
        runtime.AddSystem(&scenes);
    }
    ~SceneFixture() override {
        // Members are destroyed in reverse order, scenes before runtime, so the runtime must let
        // go of the system first.
        runtime.RemoveSystem(&scenes);
        std::filesystem::remove_all(root);
    }
    // The folder must exist already, as ofstream creates none. The temporary stream closes at the
    // end of the statement, so the loader finds a complete file.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
};

}  // namespace vantage::test
