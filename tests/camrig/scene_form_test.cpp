/*
 * Checks that a camera rig described only in scene JSON comes to life with its references resolved
 * from object names. One test loads a path, a cart, a virtual camera and a brain, steps one second
 * and reads the result from the main camera, so loading, cart motion and camera blending are
 * covered together. The other loads a cart whose path names an unsuitable object and expects the
 * load to fail. Both register the render and camera rig types first, because the loader has to
 * know the component names used in the JSON.
 */
#include "engine/camrig/CamrigTypes.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "tests/camrig/CamrigFixture.h"

namespace vantage::test {
namespace {

using SceneFormTest = CamrigFixture;

// The cart leaves z = 0 and covers 4 of the path's 8 units in one second, so it stands at (0,0,4).
// Victim is at (3,0,4), exactly sideways, which makes the expected forward (1,0,0). Lens has no
// offset of its own, so its pose is the cart's position.
TEST_F(SceneFormTest, ACartTemplateRidesThePathItNamesAndItsCameraLooksAtItsTarget) {
    RegisterRenderTypes();
    RegisterCamrigTypes();
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Track", "components": [{"type": "SplinePath", "fields": {"points": [[0,0,0],[0,0,8]]}}]},
        {"name": "Victim", "position": [3, 0, 4]},
        {"name": "Dolly", "components": [{"type": "PathCart", "fields": {"path": "Track", "speed": 4}}],
         "children": [{"name": "Lens", "components": [{"type": "VirtualCamera",
             "fields": {"priority": 15, "fieldOfView": 35, "lookAt": "Victim"}}]}]},
        {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]}]})");
    SceneLoader::LoadSceneJson(scene, "scenes/Dolly.json", "Dolly");
    Frames(50);  // 1 s at 4 units per second
    GameObject* camera = world.Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(glm::distance(camera->transform().Position(), Vec3(0, 0, 4)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(camera->transform().Forward(), Vec3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(camera->GetComponent<Camera>()->fieldOfView, 35.0f);
}

// Rock exists, so the name itself resolves; the refusal comes from the object having no
// SplinePath.
TEST_F(SceneFormTest, ACartNamingAnObjectWithoutAPathIsRefused) {
    RegisterRenderTypes();
    RegisterCamrigTypes();
    const Json scene = Json::parse(R"({"objects": [{"name": "Rock"},
        {"name": "Dolly", "components": [{"type": "PathCart", "fields": {"path": "Rock"}}]}]})");
    try {
        SceneLoader::LoadSceneJson(scene, "scenes/Bad.json", "Bad");
        // Reached only when no exception was thrown.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.field, "PathCart.path");
        EXPECT_NE(std::string(e.what()).find("SplinePath"), std::string::npos) << e.what();
    }
    // A refused scene must not leave its objects behind in the world.
    EXPECT_EQ(world.Find("Dolly"), nullptr);
}

}  // namespace
}  // namespace vantage::test
