/*
 * Gives each camera rig test its own world and short ways to put paths and carts into it. Tests
 * create their objects first and then call Frames, where 50 frames make one second.
 */
#pragma once
// A runtime with the camera rig system, stepped in fixed frames of 0.02 s.
#include <gtest/gtest.h>

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/CameraRigSystem.h"
#include "engine/camrig/PathCart.h"
#include "engine/camrig/SplinePath.h"
#include "engine/camrig/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace vantage::test {

struct CamrigFixture : ::testing::Test {
    static constexpr float kFrame = 0.02f;
    Runtime runtime;
    CameraRigSystem rig;
    World& world = runtime.GetWorld();

    CamrigFixture() { runtime.AddSystem(&rig); }
    // rig is declared after runtime and so is destroyed before it. Removing it here keeps the
    // runtime from holding a pointer to a system that is gone.
    ~CamrigFixture() override { runtime.RemoveSystem(&rig); }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }

    SplinePath* Path(std::vector<Vec3> points, bool looped = false, const Vec3& at = Vec3(0)) {
        GameObject* o = world.CreateObject("Path");
        o->transform().SetPosition(at);
        auto* p = o->AddComponent<SplinePath>();
        p->points = std::move(points);
        p->looped = looped;
        return p;
    }
    PathCart* Cart(SplinePath* path, float speed) {
        auto* c = world.CreateObject("Cart")->AddComponent<PathCart>();
        c->speed = speed;
        c->SetPath(path);
        return c;
    }
};

}  // namespace vantage::test
