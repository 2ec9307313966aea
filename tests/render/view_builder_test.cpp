// What the render system hands a backend: culled, batched, sorted draws; per-renderer
// materials; quality levels; settings; and the headless backend's refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ViewBuilder.h"
#include "tests/render/TestDistortion.h"

namespace vantage::test {
namespace {

// Runs the builder straight on the fixture's world and camera, so a test reads the ViewData and
// the counters as the builder leaves them. The builder is a member: whatever it keeps from one
// Build is there for the next one in the same test, while gtest makes a new fixture object for the
// next test.
class ViewBuilderTest : public RenderFixture {
protected:
    // The quality value indexes Levels() directly, without the clamping that SetQualityLevel does,
    // so it must be a level that exists; the tests pass 0 to 2. The aspect ratio is fixed at 16:9,
    // which decides how far to the side an object may stand and still be seen.
    ViewData Build(int quality = 1) {
        ViewData view;
        // Cleared first, so the counters a test reads belong to its latest build.
        stats = {};
        builder.Build(*camera, World(), QualitySettings::Levels()[size_t(quality)], 16.0f / 9.0f, view, stats);
        return view;
    }
    ViewBuilder builder;
    FrameStats stats;
};

TEST_F(ViewBuilderTest, SameMeshAndTextureShareOneInstancedBatch) {
    // Ten reds from 0 to 0.9, all with alpha 1: the colours differ but the boxes stay opaque, so
    // depth sorting has no reason to split them.
    for (int i = 0; i < 10; ++i) Box({float(i) - 5, 0, 20})->GetComponent<MeshRenderer>()->color = {float(i) / 10, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        GameObject* s = World().CreateObject("Ball");
        s->transform().SetPosition({float(i), 2, 20});
        s->AddComponent<MeshRenderer>()->mesh = "Sphere";
    }
    Box({0, 0, -20});  // behind: culled
    const ViewData v = Build();
    ASSERT_EQ(v.scene.batches.size(), 2u);
    int boxes = 0, balls = 0;
    // Tallied by mesh name, so the test does not depend on which of the two batches comes first.
    for (const DrawBatch& b : v.scene.batches) (b.mesh->name == "Box" ? boxes : balls) += int(b.instanceCount);
    EXPECT_EQ(boxes, 10) << "colours differ per instance, not per batch";
    EXPECT_EQ(balls, 4);
    EXPECT_EQ(stats.culled, 1);
    EXPECT_EQ(v.scene.instances.size(), 14u);
}

TEST_F(ViewBuilderTest, DistortionSourcesTheCameraSeesAreCountedInTheOrderTheyRegistered) {
    auto texture = Texture::White();
    // Makes a box whose own renderer is off, so it can reach the view only through its distortion
    // source. The strength travels as the material's alpha, which lets the checks below tell the
    // sources apart.
    auto source = [&](const std::string& name, const Vec3& at, float strength, bool textured = true) {
        GameObject* o = Box(at, name);
        auto* r = o->GetComponent<MeshRenderer>();
        r->SetEnabled(false);
        auto* d = o->AddComponent<TestDistortion>();
        d->renderer = r;
        d->material = std::make_shared<Material>(Color{1, 1, 1, strength}, textured ? texture : nullptr);
        return o;
    };
    EXPECT_TRUE(Build().distortion.batches.empty());
    // Of the six sources four drop out, each for a reason of its own: Behind is out of view,
    // Untextured has no texture, Still has strength 0 and OtherLayer sits on the layer the mask
    // leaves out. Second and First remain.
    source("Second", {1, 0, 10}, 0.5f);
    source("Behind", {0, 0, -10}, 1);
    source("Untextured", {0, 0, 12}, 1, false);
    source("Still", {0, 0, 14}, 0);
    GameObject* hidden = source("OtherLayer", {0, 0, 16}, 1);
    hidden->SetLayer(5);
    // Clears bit 5 alone, so the other layers are still drawn.
    camera->cullingMask = ~(1 << 5);
    GameObject* first = source("First", {-1, 0, 10}, 1);
    first->SetActive(false);
    first->SetActive(true);  // registered again, now last
    const ViewData v = Build();
    EXPECT_EQ(stats.distortions, 2) << "seen, textured, bending, on a drawn layer";
    ASSERT_EQ(v.distortion.instances.size(), 2u);
    // The names are not the order: alpha 0.5 is Second, which registered before First with its
    // alpha of 1.
    EXPECT_FLOAT_EQ(v.distortion.instances[0].color.a, 0.5f) << "in the order they registered";
    EXPECT_FLOAT_EQ(v.distortion.instances[1].color.a, 1.0f);
    ASSERT_EQ(v.distortion.batches.size(), 1u) << "one mesh and texture: one batch";
    EXPECT_EQ(v.distortion.batches[0].instanceCount, 2u);
    EXPECT_EQ(v.scene.batches.size(), 0u) << "the sources' renderers stay out of the normal pass";
}

TEST_F(ViewBuilderTest, TransparentDrawsComeLastFarthestFirst) {
    Box({0, 0, 10});
    // Made in the order 15, 40, 30, so creation order alone could not pass for depth order.
    for (float z : {15.0f, 40.0f, 30.0f}) Box({0, 0, z})->GetComponent<MeshRenderer>()->color = {1, 1, 1, 0.5f};
    // A different mesh at a depth between the boxes at 30 and 15. Grouping by mesh would put the
    // three boxes in one batch and blend the ball in the wrong order.
    GameObject* ball = Box({0, 0, 25}, "Ball");
    ball->GetComponent<MeshRenderer>()->mesh = "Sphere";
    ball->GetComponent<MeshRenderer>()->color = {1, 1, 1, 0.5f};
    const ViewData v = Build();
    // Far to near beats batching: box 40 + 30, then the ball at 25, then box 15.
    ASSERT_EQ(v.scene.batches.size(), 4u);
    EXPECT_FALSE(v.scene.batches[0].transparent);
    // Instance counts of batches 1 to 3. Batch 0 is the opaque box, hence the i - 1 below.
    const uint32_t counts[] = {2, 1, 1};
    // Starts beyond any depth in the scene and carries over from batch to batch, so the whole run
    // 40, 30, 25, 15 must fall and not just the part inside one batch.
    float last = 1e9f;
    for (size_t i = 1; i < v.scene.batches.size(); ++i) {
        const DrawBatch& b = v.scene.batches[i];
        ASSERT_TRUE(b.transparent);
        EXPECT_EQ(b.instanceCount, counts[i - 1]);
        for (uint32_t k = b.firstInstance; k < b.firstInstance + b.instanceCount; ++k) {
            // glm stores matrices by column, so model[3] is the translation. The camera looks
            // along +z here, which makes a larger z farther away.
            const float z = v.scene.instances[k].model[3].z;
            EXPECT_LT(z, last);
            last = z;
        }
    }
}

TEST_F(ViewBuilderTest, ShadowCastersOnlyWithASunAndAQualityLevelThatHasShadows) {
    Box({0, 0, 10});
    GameObject* sunObject = World().CreateObject("Sun");
    sunObject->transform().SetEulerAngles({50, 30, 0});
    Light* sun = sunObject->AddComponent<Light>();
    // A Light left at its defaults serves as a sun with shadows, so it needs no further setup.
    EXPECT_TRUE(Build(1).sun.shadows);
    EXPECT_EQ(Build(1).casters.instances.size(), 1u);
    EXPECT_FALSE(Build(0).sun.shadows) << "low quality has no shadows";
    EXPECT_TRUE(Build(0).casters.instances.empty());
    sun->shadows = false;
    // Level 2 does have shadows, as the build after this one shows, so the refusal here comes from
    // the light's own flag. Light and level must both allow them.
    EXPECT_FALSE(Build(2).sun.shadows);
    sun->shadows = true;
    // A caster outside the camera's view still shadows what the camera sees.
    Box({0, 0, -3});
    // The box at z 10 is in both lists; the one at z -3 is behind the camera and appears among the
    // casters alone.
    const ViewData v = Build(2);
    EXPECT_EQ(v.scene.instances.size(), 1u);
    EXPECT_EQ(v.casters.instances.size(), 2u);
}

// The city stands still while people walk: still casters go to a list whose shadow the backend
// keeps, and a caster that moves goes back to the list drawn every time.
TEST_F(ViewBuilderTest, CastersThatStayStillAreKeptApartFromMovingOnes) {
    GameObject* house = Box({0, 0, 10});
    GameObject* walker = Box({2, 0, 10});
    World().CreateObject("Sun")->AddComponent<Light>();
    // Each call is a full build. The pair holds the casters drawn every time first and the still
    // ones second.
    auto counts = [&] {
        const ViewData v = Build(1);
        return std::pair{v.casters.instances.size(), v.stillCasters.instances.size()};
    };
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>{2, 0})) << "new casters have not stood still yet";
    // The walker moves after the frame and before the build, so each build finds it in a new place
    // while the house stays put. After kStillFrames such rounds the house has stood long enough to
    // change lists.
    for (int i = 0; i < Renderer::kStillFrames; ++i) {
        Frame();
        walker->transform().Translate({0.01f, 0, 0});
        counts();
    }
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>{1, 1}));
    house->transform().SetPosition({0, 0, 11});
    // One move sends the house back at once. The walker has also rested since the loop ended, but
    // far too briefly to count as still, so both are in the first list.
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>{2, 0})) << "a still caster that moves is drawn again each time";
}

// Bounds are measured again only when the placement or the mesh changed.
TEST_F(ViewBuilderTest, CachedBoundsFollowMovesAndMeshChanges) {
    GameObject* parent = World().CreateObject("Parent");
    GameObject* box = Box({0, 0, 10});
    box->transform().SetParent(&parent->transform());
    MeshRenderer* r = box->GetComponent<MeshRenderer>();
    EXPECT_NEAR(r->CachedWorldBounds().Center().z, 10, 1e-5);
    box->transform().SetPosition({0, 0, 12});
    EXPECT_NEAR(r->CachedWorldBounds().Center().z, 12, 1e-5);
    // The box's own transform is not touched: 3 from the parent plus the local 12 gives 15. A
    // cache that watched the local placement alone would still say 12.
    parent->transform().SetPosition({0, 0, 3});
    EXPECT_NEAR(r->CachedWorldBounds().Center().z, 15, 1e-5) << "a moved parent moves the bounds";
    // Cloned so that raising the vertices does not alter the Box mesh that other renderers share.
    std::shared_ptr<Mesh> own = r->SharedMesh()->Clone();
    r->SetSharedMesh(own);
    std::vector<Vec3> raised = own->Vertices();
    for (Vec3& v : raised) v.y += 5;
    // Nothing reads the bounds between the mesh swap and the new vertices, so the single read
    // below has to pick up both. Lifting each vertex by 5 lifts the centre from y 0 to 5.
    own->SetVertices(raised);
    EXPECT_NEAR(r->CachedWorldBounds().Center().y, 5, 1e-5) << "a changed mesh changes the bounds";
}

TEST(ShadowFitTest, EverythingWithinTheShadowDistanceOfTheCameraFitsTheMap) {
    ShadowView s;
    s.cameraPosition = {10, 2, -5};
    s.shadowDistance = 50;
    s.sunDirection = math::SafeNormalize({0.3f, -1, 0.4f});
    const Mat4 m = FitSunShadow(s);
    // A point is in the shadow box when, after the divide by w, x, y and depth all lie between -1
    // and 1.
    auto inside = [&](const Vec3& p) {
        const Vec4 c = m * Vec4(p, 1);
        return std::abs(c.x / c.w) <= 1 && std::abs(c.y / c.w) <= 1 && std::abs(c.z / c.w) <= 1;
    };
    // The directions are not all unit length, but times 45 they reach between about 44.5 and 45.2,
    // still within the shadow distance of 50.
    for (const Vec3& dir : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-0.7f, 0, -0.7f), Vec3(0, -0.1f, 1)})
        EXPECT_TRUE(inside(s.cameraPosition + dir * 45.0f)) << dir.x << " " << dir.z;
    // Starts about 28 from the camera and goes 120 back towards the sun, which ends some 107
    // higher. That is well past 50, yet it must fit, because a caster up there can shadow ground
    // the camera sees.
    EXPECT_TRUE(inside(s.cameraPosition + Vec3(20, 0, 20) - s.sunDirection * 120.0f)) << "a tall building";
    EXPECT_FALSE(inside(s.cameraPosition + Vec3(0, 0, 200)));
    // Moving less than a texel keeps the same map; the box only jumps by whole texels.
    ShadowView nudged = s;
    nudged.cameraPosition += Vec3(0.01f, 0, 0);
    // Compared exactly, with no tolerance: snapping to whole texels must give the very same
    // matrix, since even a tiny drift makes shadow edges crawl as the camera moves.
    EXPECT_EQ(FitSunShadow(nudged), m);
}

TEST_F(ViewBuilderTest, OwnMaterialInstanceChangesOnlyItsRenderer) {
    auto shared = std::make_shared<Material>(Color{0, 0, 1, 1});
    auto* a = Box({-1, 0, 10})->GetComponent<MeshRenderer>();
    auto* b = Box({1, 0, 10})->GetComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial gives this renderer a material of its own, and SharedMaterial returns
    // that one from then on. Writing through SharedMaterial instead would have turned b red as
    // well.
    a->GetMaterial()->color = Color::Red();
    EXPECT_EQ(shared->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(b->SharedMaterial()->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(a->SharedMaterial()->color, Color::Red());
    EXPECT_EQ(a->GetMaterial(), a->GetMaterial()) << "one instance, made once";

    // Renderers made from scene fields each own their material; the colour field follows code.
    auto* c = Box({0, 1, 10})->GetComponent<MeshRenderer>();
    auto* d = Box({0, 2, 10})->GetComponent<MeshRenderer>();
    c->color = d->color = {0, 1, 0, 1};
    c->GetMaterial()->color = Color::White();
    EXPECT_EQ(d->SharedMaterial()->color, (Color{0, 1, 0, 1}));
    // Called for its effect: the color field is expected to show the white written to the material
    // once the materials have been asked for.
    c->SharedMaterials();
    EXPECT_EQ(c->color, Color::White());
    // The other direction: a field changed since that last exchange wins over the material's
    // white.
    c->color = Color::Black();  // a script sets the field
    EXPECT_EQ(c->SharedMaterial()->color, Color::Black());
}

TEST_F(ViewBuilderTest, BrokenMeshIsSkippedWithOneWarning) {
    auto broken = std::make_shared<Mesh>();
    broken->name = "broken";
    broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2, so the 7 is what makes the mesh unusable.
    broken->SetTriangles({0, 1, 7});
    Box({0, 0, 10})->GetComponent<MeshRenderer>()->SetSharedMesh(broken);
    // A good box beside the broken one, so a count of 1 shows that the rest of the scene is still
    // drawn.
    Box({1, 0, 10});
    // Silences the expected warning on stderr while the log still records it for the count below.
    // The switch is static and outlasts the test, so it has to be turned back on.
    Log::SetEchoToStderr(false);
    Log::Clear();
    EXPECT_EQ(Build().scene.instances.size(), 1u);
    // Built twice, so that one warning in total means once per mesh and not once per build.
    EXPECT_EQ(Build().scene.instances.size(), 1u);
    int warnings = 0;
    for (const auto& l : Log::Lines()) warnings += l.text.find("mesh \"broken\" is not drawn") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    Log::SetEchoToStderr(true);
}

TEST_F(ViewBuilderTest, BillboardsTurnToTheCameraThatDrawsThem) {
    GameObject* o = World().CreateObject("Bar");
    o->transform().SetPosition({0, 0, 10});
    o->AddComponent<Billboard>()->size = {2, 0.5f};
    // Without this turn the test would prove little: a quad left facing -z gives a dot product of
    // cos 20°, about 0.94, which the tolerance now rejects.
    cameraObject->transform().SetEulerAngles({0, 20, 0});
    const ViewData v = Build();
    ASSERT_EQ(v.scene.instances.size(), 1u);
    const Mat4& m = v.scene.instances[0].model;
    // A w of 0 leaves the translation out, and the quad's front is its local -z. It should face
    // against the camera's forward direction, which is not the same as pointing at the camera's
    // position.
    const Vec3 quadNormal = math::SafeNormalize(Vec3(m * Vec4(0, 0, -1, 0)));
    EXPECT_NEAR(glm::dot(quadNormal, -cameraObject->transform().Forward()), 1, 1e-4f);
    // The length of the first column is the scale along x, here the width of 2.
    EXPECT_NEAR(glm::length(Vec3(m[0])), 2, 1e-4f);
    EXPECT_TRUE(v.scene.batches[0].unlit);
}

TEST(QualitySettingsTest, LevelsAndClamping) {
    struct Case {
        int level;
        float scale;
        bool shadows;
        int msaa;
    };
    const Case cases[] = {{0, 0.75f, false, 1}, {1, 1, true, 1}, {2, 1, true, 4}};
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::Current().renderScale, c.scale);
        EXPECT_EQ(QualitySettings::Current().shadows, c.shadows);
        EXPECT_EQ(QualitySettings::Current().msaaSamples, c.msaa);
    }
    EXPECT_GT(QualitySettings::Levels()[2].shadowResolution, QualitySettings::Levels()[1].shadowResolution);
    Log::SetEchoToStderr(false);
    // The levels are 0 to 2, so 7 ends at 2 and -1 at 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(Log::Contains("quality level -1 does not exist"));
    Log::SetEchoToStderr(true);
    // The level is global; without this, later tests in the same process would start at level 0.
    QualitySettings::SetQualityLevel(QualitySettings::kStartupLevel);
}

TEST_F(ViewBuilderTest, SceneRenderSettingsApplyAndASceneChangeRestoresDefaults) {
    GameObject* o = World().CreateObject("Settings");
    auto* s = o->AddComponent<RenderSettings>();
    EXPECT_FALSE(RenderSettings::Current().fog);
    s->fog = true;
    s->fogDensity = 0.1f;
    // The fields were set after the component was added. Switching the object off and on makes the
    // component apply its values again.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_TRUE(Build().environment.fog);
    runtime.UnloadSceneObjects();
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST_F(ViewBuilderTest, HeadlessHasNoScreenshotButSaysWhy) {
    Frame();
    const auto path = std::filesystem::temp_directory_path() / "vantage_headless_shot.png";
    // A picture left by an earlier run would make the exists check below fail. Removing a file
    // that is not there is no error.
    std::filesystem::remove(path);
    std::string error;
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(render.SaveScreenshot(path, &error));
    Log::SetEchoToStderr(true);
    EXPECT_NE(error.find("headless"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(render.Headless());
    EXPECT_EQ(render.GetWindow(), nullptr);
    int calls = 0;
    // The overlay is accepted without complaint; it is the Frame after this that must not call it.
    render.AddOverlay([&](int, int) { ++calls; });
    Frame();
    EXPECT_EQ(calls, 0) << "no GL context to draw overlays with";
}

}  // namespace
}  // namespace vantage::test

namespace vantage::test {
namespace {

// Adds nothing, but gives these tests a suite name of their own while they keep Build.
class LodTest : public ViewBuilderTest {};

TEST_F(LodTest, EachCameraDrawsTheLevelItsPictureOfTheObjectCallsFor) {
    // A person-sized group: a box in detail and a sphere far away, the switch at 8% of the
    // picture's height. The scope's narrow field of view makes a far person big again.
    GameObject* person = World().CreateObject("Person");
    GameObject* near = Box({0, 0, 0}, "Near");
    GameObject* far = Box({0, 0, 0}, "Far");
    far->GetComponent<MeshRenderer>()->mesh = "Sphere";
    near->transform().SetParent(&person->transform(), false);
    far->transform().SetParent(&person->transform(), false);
    auto* lod = person->AddComponent<LodGroup>();
    lod->SetLevels({near->GetComponent<MeshRenderer>(), far->GetComponent<MeshRenderer>()});
    // One height fewer than levels: the single value is the border between the box and the sphere.
    lod->screenHeights = {0.08f};
    lod->size = 1.8f;
    // The share of the picture is size / (2 × distance × tan(half the field of view)). With size
    // 1.8 that is about 16% at 10 and 60°, 5.2% at 30 and 60°, 21% at 140 and 3.5° and 5.2% at 140
    // and 14°, against the switch at 8%.
    struct Case { float distance, fieldOfView; const char* drawn; } cases[] = {
        {10, 60, "Box"}, {30, 60, "Sphere"}, {100, 60, "Sphere"},
        {100, 10, "Box"},   // through a scope: 1.8 / (2 × 100 × tan 5°) = 10% of the picture
        {140, 3.5f, "Box"}, {140, 14, "Sphere"},
    };
    for (const Case& c : cases) {
        person->transform().SetPosition({0, -0.9f, c.distance});
        camera->fieldOfView = c.fieldOfView;
        const ViewData v = Build();
        ASSERT_EQ(v.scene.batches.size(), 1u) << c.distance << " " << c.fieldOfView;
        EXPECT_EQ(v.scene.batches[0].mesh->name, c.drawn) << c.distance << " " << c.fieldOfView;
    }
    // Without the group both draw.
    lod->SetEnabled(false);
    EXPECT_EQ(Build().scene.batches.size(), 2u);
}

}  // namespace
}  // namespace vantage::test
