/*
 * Gives animation tests a Runtime, a temporary assets root and helpers that write clip and
 * controller JSON into it. A test writes its files first, calls Character to build the skeleton,
 * steps time with Frames or Seconds and can read a bone's rotation back with AngleAbout. The
 * assets root, the caches and the log are shared by the whole process, so the constructor sets
 * them up afresh.
 */
#pragma once
// A runtime with the animation system over a throw-away assets folder, stepped in fixed frames
// of 0.02 s, and a small skeleton built in code: Body → Hips → Spine → Head, Hips → Leg.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/scene/Assets.h"
#include "engine/core/Invocables.h"

namespace vantage::test {

/// Angle in degrees of a rotation about one axis, signed, read back from a quaternion.
inline float AngleAbout(const Quat& q, const Vec3& axis) {
    // The result is how far q carries a reference vector round the axis. Y serves for the X and Z
    // axes; near Y it would hardly move, so X takes over. Whole turns are lost, as only the end
    // position counts.
    const Vec3 ortho = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return math::SignedAngle(ortho, q * ortho, axis);
}

/// A clip that holds one bone at one Euler rotation (a "pose"), looped or not.
inline std::string PoseClip(const std::string& name, const std::string& bone, Vec3 euler, float length = 1,
                            bool loop = true, const std::string& events = "[]") {
    // Both keys carry the same angles, so the pose holds from 0 to length. Vec3(0, 90, 0) gives
    // [0.000000,0.000000,90.000000,0.000000] for the first key, time first. Names and events are
    // pasted in unescaped, so events must be the text of a JSON array.
    auto key = [&](float t) {
        return "[" + std::to_string(t) + "," + std::to_string(euler.x) + "," + std::to_string(euler.y) + "," +
               std::to_string(euler.z) + "]";
    };
    return "{\"name\":\"" + name + "\",\"length\":" + std::to_string(length) + ",\"loop\":" + (loop ? "true" : "false") +
           ",\"bones\":{\"" + bone + "\":{\"rotation\":[" + key(0) + "," + key(length) + "]}},\"events\":" + events + "}";
}

struct AnimFixture : ::testing::Test {
    static constexpr float kFrame = 0.02f;
    std::filesystem::path root;
    Runtime runtime;
    AnimationSystem animation;
    // Bound to runtime, so it has to be declared after it.
    World& world = runtime.GetWorld();
    GameObject* body = nullptr;
    GameObject* hips = nullptr;
    GameObject* spine = nullptr;
    GameObject* head = nullptr;
    GameObject* leg = nullptr;

    AnimFixture() {
        // The process id and the test's name keep test processes running side by side out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("vantage-anim-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "anim/clips");
        std::filesystem::create_directories(root / "anim/controllers");
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "scenes");
        Assets::SetRoot(root);
        // Otherwise a clip or controller with the same file name could still be held from an
        // earlier test.
        AnimationClips::ClearCache();
        AnimatorControllers::ClearCache();
        RegisterAnimTypes();
        runtime.AddSystem(&animation);
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    ~AnimFixture() override {
        // animation is declared after runtime and so destroyed first; it is taken out here, while
        // both still exist.
        runtime.RemoveSystem(&animation);
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(root);
    }

    // An ofstream creates no folders, so relative must lie in one that already exists under root.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    void Clip(const std::string& name, const std::string& json) { Write("anim/clips/" + name + ".json", json); }
    void Controller(const std::string& name, const std::string& json) {
        Write("anim/controllers/" + name + ".json", json);
    }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    // Rounds to the nearest frame: 0.055 s is 2.75 frames, and 2.75 + 0.5 = 3.25 is cut to 3.
    // Without the 0.5, a quotient just below a whole number would lose a frame.
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

    /// The skeleton, and an Animator on its root using the controller file `name`.
    Animator* Character(const std::string& controllerName, bool addAnimator = true) {
        // The hierarchy and the controller path are complete by the time EndBuild ends the build.
        // The local offsets add up to heights of 1 for Hips, 1.2 for Spine and 1.7 for Head.
        // Without an Animator the result is null.
        world.BeginBuild();
        body = world.CreateObject("Body");
        hips = world.CreateObject("Hips", &body->transform());
        hips->transform().SetLocalPosition(Vec3(0, 1, 0));
        spine = world.CreateObject("Spine", &hips->transform());
        spine->transform().SetLocalPosition(Vec3(0, 0.2f, 0));
        head = world.CreateObject("Head", &spine->transform());
        head->transform().SetLocalPosition(Vec3(0, 0.5f, 0));
        leg = world.CreateObject("Leg", &hips->transform());
        leg->transform().SetLocalRotation(math::Euler(180, 0, 0));
        Animator* a = nullptr;
        if (addAnimator) {
            a = body->AddComponent<Animator>();
            a->controller = {"anim/controllers/" + controllerName + ".json"};
        }
        world.EndBuild();
        return a;
    }
};

}  // namespace vantage::test
