#pragma once
// A runtime with the headless render system and a camera at the origin looking along +Z, on a
// 1280 × 720 picture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

namespace vantage::test {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : render(std::make_unique<NullBackend>(1280, 720)) {
        runtime.AddSystem(&render);
        cameraObject = World().CreateObject("Camera");
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->SetTag("MainCamera");
        runtime.Frame(1.0f / 60);  // sets the screen size
    }
    vantage::World& World() { return runtime.GetWorld(); }
    GameObject* Box(const Vec3& at, const std::string& name = "Box") {
        GameObject* o = World().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<MeshRenderer>()->mesh = "Box";
        return o;
    }
    void Frame() { runtime.Frame(1.0f / 60); }

    Runtime runtime;
    RenderSystem render;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

}  // namespace vantage::test
