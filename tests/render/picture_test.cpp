// A real picture under a virtual display: a small lit street scene drawn at each quality level,
// saved as PNG, read back and checked to look like sky above and ground below, with the boxes
// where the camera's math puts them, shadows where the quality level has them, overlays drawn
// into the saved frame, a distortion source bending the frame where it is and nowhere else, and
// world-space widgets hidden behind what stands in front of them.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/Distortion.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/common/TestWindow.h"
#include "tests/render/TestDistortion.h"

namespace vantage::test {
namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
    float Luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

Rgb Pixel(const Image& im, int x, int y) {  // y from the top
    const uint8_t* p = &im.rgba[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

Rgb Average(const Image& im, int x0, int y0, int x1, int y1) {
    Rgb sum;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = Pixel(im, x, y);
            sum.r += p.r, sum.g += p.g, sum.b += p.b;
            ++n;
        }
    return {sum.r / float(n), sum.g / float(n), sum.b / float(n)};
}

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("VANTAGE_SHOT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "vantage_shots";
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        render = testing::OpenTestWindow(runtime, 1280, 720, error);
        ASSERT_TRUE(render) << error;
        BuildStreet();
    }
    void TearDown() override {
        runtime.GetWorld().Clear();
        render.reset();
        QualitySettings::SetQualityLevel(QualitySettings::kStartupLevel);
    }

    GameObject* Block(const std::string& name, const Vec3& base, const Vec3& size, Color color) {
        GameObject* o = runtime.GetWorld().CreateObject(name);
        o->transform().SetPosition(base + Vec3(0, size.y * 0.5f, 0));
        o->transform().SetLocalScale(size);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = "Box";
        r->color = color;
        return o;
    }

    void BuildStreet() {
        World& w = runtime.GetWorld();
        GameObject* settings = w.CreateObject("RenderSettings");
        auto* s = settings->AddComponent<RenderSettings>();
        s->skyTopColor = {0.15f, 0.35f, 0.85f, 1};
        s->skyHorizonColor = {0.65f, 0.78f, 0.95f, 1};
        s->fog = true;
        s->fogDensity = 0.004f;
        settings->SetActive(false);
        settings->SetActive(true);  // put the edited fields in force

        GameObject* cam = w.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 3, -12});
        cam->transform().SetEulerAngles({8, 0, 0});  // a little down
        camera = cam->AddComponent<Camera>();
        camera->farClip = 500;

        GameObject* sun = w.CreateObject("Sun");
        sun->transform().SetEulerAngles({40, 80, 0});  // light travels down and to +X
        sun->AddComponent<Light>()->intensity = 1.1f;

        GameObject* ground = w.CreateObject("Ground");
        ground->transform().SetLocalScale({20, 1, 20});
        auto* g = ground->AddComponent<MeshRenderer>();
        g->mesh = "Plane";
        g->color = {0.42f, 0.62f, 0.3f, 1};
        g->castShadows = false;

        Block("Red", {0, 0, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.08f, 1});
        Block("Tower", {-5, 0, 4}, {2, 4, 2}, {0.2f, 0.3f, 0.9f, 1});
        Block("Yellow", {5, 0, 8}, {2, 1.5f, 2}, {0.95f, 0.85f, 0.1f, 1});
    }

    /// A camera-facing square of `size` that moves the picture behind it a full offset to its
    /// right: what lies to the right of a pixel there shows in it.
    GameObject* Warp(const std::string& name, const Vec3& at, float size) {
        GameObject* o = runtime.GetWorld().CreateObject(name);
        o->transform().SetPosition(at);
        auto* quad = o->AddComponent<Billboard>();
        quad->size = {size, size};
        quad->SetEnabled(false);
        Image offsets;
        offsets.width = offsets.height = 4;
        for (int i = 0; i < 16; ++i) offsets.rgba.insert(offsets.rgba.end(), {255, 128, 0, 255});
        auto material = std::make_shared<Material>(Color::White(), Texture::FromImage(offsets, "right"));
        quad->SetSharedMaterial(material);
        auto* d = o->AddComponent<TestDistortion>();
        d->renderer = quad;
        d->material = material;
        return o;
    }

    Image Shoot(const std::string& name) {
        runtime.Frame(1.0f / 60);
        const auto path = ShotDir() / (name + ".png");
        std::string error;
        EXPECT_TRUE(render->SaveScreenshot(path, &error)) << error;
        Image im;
        EXPECT_TRUE(ReadImageFile(path, im, error)) << error;
        return im;
    }

    /// The pixel (from the top) where the camera's math puts a world point.
    void ScreenOf(const Vec3& world, int& x, int& y) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        x = int(s.x);
        y = 720 - 1 - int(s.y);
    }

    Runtime runtime;
    testing::TestWindow render;
    Camera* camera = nullptr;
};

TEST_F(PictureTest, EachQualityLevelDrawsSkyAboveStreetBelow) {
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        const Image im = Shoot("street_quality" + std::to_string(level));
        ASSERT_EQ(im.width, 1280);
        ASSERT_EQ(im.height, 720);

        std::set<uint32_t> colours;
        for (size_t i = 0; i < im.rgba.size(); i += 4 * 97)
            colours.insert(uint32_t(im.rgba[i]) << 16 | uint32_t(im.rgba[i + 1]) << 8 | im.rgba[i + 2]);
        EXPECT_GT(colours.size(), 100u) << "a real picture, not one colour";

        const Rgb top = Average(im, 0, 0, 1280, 60);
        EXPECT_GT(top.b, top.r + 0.15f) << "sky at the top";
        EXPECT_GT(top.b, top.g);
        const Rgb bottom = Average(im, 0, 660, 1280, 720);
        EXPECT_GT(bottom.g, bottom.b + 0.1f) << "grass at the bottom";
        EXPECT_GT(bottom.g, bottom.r);

        // The red box is where WorldToScreenPoint says; a flipped axis would put sky or grass there.
        int x = 0, y = 0;
        ScreenOf({0, 1, -1}, x, y);
        const Rgb red = Average(im, x - 3, y - 3, x + 4, y + 4);
        EXPECT_GT(red.r, red.g + 0.2f) << "at " << x << "," << y;
        EXPECT_GT(red.r, red.b + 0.2f);
        ScreenOf({-5, 2, 3}, x, y);
        const Rgb blue = Average(im, x - 3, y - 3, x + 4, y + 4);
        EXPECT_GT(blue.b, blue.r + 0.2f) << "the tower";
    }
}

TEST_F(PictureTest, ShadowsFollowTheQualityLevelAtOnce) {
    // The tower's shadow falls on the +X side; its -X side is in the sun.
    const Vec3 sunDir = Light::Sun()->Direction();
    const Vec3 along = math::SafeNormalize({sunDir.x, 0, sunDir.z});
    int sx, sy, lx, ly;
    ScreenOf(Vec3(-5, 0, 4) + along * 2.0f, sx, sy);
    ScreenOf(Vec3(-5, 0, 4) - along * 2.0f, lx, ly);
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        const Image im = Shoot("shadow_quality" + std::to_string(level));
        const float shaded = Average(im, sx - 2, sy - 2, sx + 3, sy + 3).Luma();
        const float lit = Average(im, lx - 2, ly - 2, lx + 3, ly + 3).Luma();
        if (level == 0)
            EXPECT_NEAR(shaded, lit, 0.08f) << "no shadows at low quality";
        else
            EXPECT_LT(shaded, lit * 0.8f) << "shadow " << shaded << " sun " << lit;
    }
}

TEST_F(PictureTest, AShadowMovesWithItsCasterAndNotWithATurningCamera) {
    // The shadow map is kept while nothing moves; moving a caster must redraw it.
    QualitySettings::SetQualityLevel(1);
    const Vec3 sunDir = Light::Sun()->Direction();
    const Vec3 along = math::SafeNormalize({sunDir.x, 0, sunDir.z});
    int sx, sy, lx, ly;
    ScreenOf(Vec3(-5, 0, 4) + along * 2.0f, sx, sy);
    ScreenOf(Vec3(-5, 0, 4) - along * 2.0f, lx, ly);
    auto shade = [&](const Image& im) { return Average(im, sx - 2, sy - 2, sx + 3, sy + 3).Luma(); };
    auto sun = [&](const Image& im) { return Average(im, lx - 2, ly - 2, lx + 3, ly + 3).Luma(); };
    Image im = Shoot("moved_before");
    EXPECT_LT(shade(im), sun(im) * 0.8f);
    GameObject* tower = runtime.GetWorld().Find("Tower");
    tower->transform().SetPosition({-40, 2, 4});
    im = Shoot("moved_away");
    EXPECT_NEAR(shade(im), sun(im), 0.08f) << "the old shadow is gone";
    tower->transform().SetPosition({-5, 2, 4});
    camera->transform().SetEulerAngles({8, 1, 0});
    camera->transform().SetEulerAngles({8, 0, 0});
    im = Shoot("moved_back");
    EXPECT_LT(shade(im), sun(im) * 0.8f);
}

TEST_F(PictureTest, AFlatRoofInTheSunIsEvenlyLitAtEveryShadowedLevel) {
    // A sniper's roof under an afternoon sun, the player facing its low wall: the wall's stepped
    // shadow edge in the map must not streak the floor at its foot, however the level filters
    // its lookups (High's filtered lookup reads a texel further round).
    runtime.GetWorld().Find("Sun")->transform().SetEulerAngles({48, -38, 0});
    Block("Building", {0, 0, 0}, {30, 10, 30}, {0.6f, 0.6f, 0.62f, 1});
    Block("Parapet", {0, 9.75f, -13.35f}, {30, 0.6f, 0.3f}, {0.6f, 0.6f, 0.62f, 1});
    camera->transform().SetPosition({0, 11.6f, -11});
    camera->transform().SetEulerAngles({35, 180, 0});
    int x0, y0, x1, y1;
    ScreenOf({-1.5f, 10, -13.1f}, x0, y0);
    ScreenOf({1.5f, 10, -12.3f}, x1, y1);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        const Image im = Shoot("roof_quality" + std::to_string(level));
        float darkest = 1, brightest = 0;
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); y += 3)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); x += 3) {
                const float l = Pixel(im, x, y).Luma();
                darkest = std::min(darkest, l);
                brightest = std::max(brightest, l);
            }
        EXPECT_LT(brightest - darkest, 0.05f) << "the roof from " << darkest << " to " << brightest;
    }
}

TEST_F(PictureTest, HighQualitySmoothsEdgesAndLeavesFlatAreasAsDrawn) {
    // A dark tilted panel against the sky, with no sun, so that Medium and High differ only in
    // how they smooth edges (multisampling, or the post pass on a software renderer).
    runtime.GetWorld().Find("Sun")->SetActive(false);
    camera->transform().SetEulerAngles({-15, 0, 0});  // up, into the sky
    GameObject* panel = Block("Panel", {0, 5, 0}, {4, 3, 0.3f}, {0.08f, 0.08f, 0.1f, 1});
    panel->transform().SetEulerAngles({0, 0, 23});
    QualitySettings::SetQualityLevel(1);
    const Image plain = Shoot("edges_quality1");
    QualitySettings::SetQualityLevel(2);
    const Image smooth = Shoot("edges_quality2");

    // Between the panel's darkness (luma 0.03) and the sky's brightness (0.4 and more): pixels an
    // edge shares, counted around the panel, above the grass.
    int x0, y0, x1, y1;
    ScreenOf({-3.5f, 9, 0}, x0, y0);
    ScreenOf({3.5f, 4, 0}, x1, y1);
    auto between = [&](const Image& im, int x, int y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float l = Pixel(im, x, y).Luma();
        return l > 0.1f && l < 0.32f;
    };
    auto uniformAround = [&](int x, int y) {
        const Rgb c = Pixel(plain, x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Rgb n = Pixel(plain, x + dx, y + dy);
                if (std::abs(n.r - c.r) + std::abs(n.g - c.g) + std::abs(n.b - c.b) > 3.0f / 255) return false;
            }
        return true;
    };
    int steppedEdge = 0, smoothedEdge = 0, flat = 0, flatChanged = 0;
    for (int y = 2; y < 718; ++y)
        for (int x = 2; x < 1278; ++x) {
            steppedEdge += between(plain, x, y);
            smoothedEdge += between(smooth, x, y);
            if (!uniformAround(x, y)) continue;
            ++flat;
            const Rgb a = Pixel(plain, x, y), b = Pixel(smooth, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 1.5f / 255) ++flatChanged;  // a level of rounding
        }
    EXPECT_LT(steppedEdge, 40) << "Medium draws hard edges";
    // Each stair of a shallow edge leaves at least one pixel in between (about 270 around the
    // panel; multisampling gives more): well apart from Medium's hard edges.
    EXPECT_GT(smoothedEdge, 200) << "High blends the panel's edges into the sky";
    EXPECT_GT(flat, 500000) << "most of the picture is sky or panel";
    EXPECT_EQ(flatChanged, 0) << "flat areas keep the colours they were drawn in";
}

TEST_F(PictureTest, WhatOverlaysCoverIsLeftOutAndTheRestIsDrawnAsBefore) {
    // Side bars as a scope's hide the outer quarters; the 3D picture between them must not change,
    // also at the low level's smaller picture and the high level's smoothing.
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        render->SetCoverSource({});
        const Image whole = Shoot("covered_none_quality" + std::to_string(level));
        // Another view first, so that a pixel left out by mistake keeps something else.
        camera->transform().SetEulerAngles({8, 180, 0});
        Shoot("covered_away_quality" + std::to_string(level));
        Shoot("covered_away_quality" + std::to_string(level));
        camera->transform().SetEulerAngles({8, 0, 0});
        render->SetCoverSource([](int w, int) { return ScreenInsets{w / 4, w / 4, 0, 0}; });
        const Image open = Shoot("covered_sides_quality" + std::to_string(level));
        render->SetCoverSource({});
        int changed = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 320; x < 960; ++x) {
                const Rgb a = Pixel(whole, x, y), b = Pixel(open, x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 1.5f / 255;
            }
        EXPECT_EQ(changed, 0);
    }
}

TEST_F(PictureTest, OverlaysDrawIntoTheSavedFrameInOrder) {
    std::vector<int> order;
    int seenWidth = 0, seenHeight = 0;
    auto paint = [](float r, float g, float b, int x) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, 0, 40, 40);  // bottom-left corner, GL's rows from the bottom
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    render->AddOverlay([&](int, int) { order.push_back(2); paint(0, 0, 1, 20); }, 5);
    const int first = render->AddOverlay([&](int w, int h) {
        order.push_back(1);
        seenWidth = w, seenHeight = h;
        paint(1, 0, 1, 0);
    }, 0);
    const Image im = Shoot("overlay");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(seenWidth, 1280);
    EXPECT_EQ(seenHeight, 720);
    const Rgb magenta = Pixel(im, 5, 715);
    EXPECT_GT(magenta.r, 0.9f);
    EXPECT_GT(magenta.b, 0.9f);
    EXPECT_LT(magenta.g, 0.1f);
    const Rgb blue = Pixel(im, 30, 715);
    EXPECT_LT(blue.r, 0.1f) << "the later overlay draws over the earlier one";
    render->RemoveOverlay(first);
    order.clear();
    Shoot("overlay_removed");
    EXPECT_EQ(order, (std::vector<int>{2}));
}

TEST_F(PictureTest, SkinnedMeshIsDrawnWhereItsBoneIs) {
    // A box bound to one bone at the origin; the bone stands to the right of the red box.
    auto mesh = primitives::Make("Box");
    std::vector<BoneWeight> weights(mesh->Vertices().size());
    for (auto& w : weights) w.weight = {1, 0, 0, 0};
    mesh->SetBoneWeights(weights);
    mesh->SetBindPoses({Mat4(1)});
    GameObject* bone = runtime.GetWorld().CreateObject("Bone");
    bone->transform().SetPosition({3.5f, 2.5f, -2});
    bone->transform().SetEulerAngles({0, 30, 0});
    GameObject* body = runtime.GetWorld().CreateObject("Body");
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->bones = {bone->Handle()};
    skin->color = {1, 0, 1, 1};
    for (int level : {1, 2}) {
        QualitySettings::SetQualityLevel(level);
        const Image im = Shoot("skinned_quality" + std::to_string(level));
        int x = 0, y = 0;
        ScreenOf(bone->transform().Position(), x, y);
        const Rgb c = Average(im, x - 2, y - 2, x + 3, y + 3);
        EXPECT_GT(c.r, c.g + 0.25f) << "quality " << level << " at " << x << "," << y;
        EXPECT_GT(c.b, c.g + 0.25f) << "quality " << level;
    }
}

TEST_F(PictureTest, NoCameraGivesABlackFrameNotAStaleOne) {
    Shoot("before");
    camera->gameObject().SetActive(false);
    const Image im = Shoot("no_camera");
    const Rgb all = Average(im, 0, 0, 1280, 720);
    EXPECT_LT(all.r + all.g + all.b, 0.01f);
}

TEST_F(PictureTest, FramesNotKeptMeanNoScreenshotAndSayHow) {
    render->KeepLastFrame(false);
    runtime.Frame(1.0f / 60);
    std::string error;
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(render->SaveScreenshot(ShotDir() / "not_kept.png", &error));
    Log::SetEchoToStderr(true);
    EXPECT_NE(error.find("KeepLastFrame"), std::string::npos) << error;
}

TEST_F(PictureTest, AShotsFlashAddsLightAndItsHoleSitsOnTheWall) {
    // A dark hole on the red block's face and an added flash against the sky.
    GameObject* hole = runtime.GetWorld().CreateObject("Hole");
    hole->transform().SetPosition({0, 1, -1.0f});
    hole->transform().SetRotation(math::LookRotation({0, 0, -1}));  // out of the face, at the camera
    auto* decal = hole->AddComponent<Decal>();
    decal->size = {0.6f, 0.6f};
    decal->color = {0.02f, 0.02f, 0.02f, 0.95f};
    decal->minScreenHeight = 0;
    GameObject* flash = runtime.GetWorld().CreateObject("Flash");
    flash->transform().SetPosition({3, 5, -2});
    auto* e = flash->AddComponent<ParticleEmitter>();
    e->burst = 1;
    e->speed = 0;
    e->gravity = Vec3(0);
    e->lifetime = 100;
    e->lifetimeJitter = 0;
    e->startColor = e->endColor = {1, 0.8f, 0.3f, 1};
    e->startSize = e->endSize = 0.8f;
    e->additive = true;
    flash->SetActive(false);
    hole->SetActive(false);
    runtime.Frame(1.0f / 60);
    const Image before = Shoot("effects_before");
    flash->SetActive(true);
    hole->SetActive(true);
    runtime.Frame(1.0f / 60);
    const Image after = Shoot("effects_after");

    int hx, hy, fx, fy;
    ScreenOf({0, 1, -1.0f}, hx, hy);
    ScreenOf({3, 5, -2}, fx, fy);
    const Rgb wall = Average(before, hx - 3, hy - 3, hx + 3, hy + 3);
    const Rgb marked = Average(after, hx - 3, hy - 3, hx + 3, hy + 3);
    EXPECT_GT(wall.r, 0.3f) << "the red face is there to be marked";
    EXPECT_LT(marked.Luma(), 0.1f) << "the hole is drawn on the face, not hidden in it";
    const Rgb sky = Average(before, fx - 3, fy - 3, fx + 3, fy + 3);
    const Rgb lit = Average(after, fx - 3, fy - 3, fx + 3, fy + 3);
    EXPECT_GT(lit.Luma(), sky.Luma() + 0.15f) << "the flash brightens what is behind it";
    // Added light never darkens a channel: the sky's blue stays while the flash adds red.
    EXPECT_GE(lit.b + 0.02f, sky.b);
    EXPECT_GT(lit.r, sky.r + 0.3f);
    EXPECT_EQ(render->LastFrameStats().particles, 1);
    EXPECT_EQ(render->LastFrameStats().decals, 1);
}

TEST_F(PictureTest, AFlashsPointLightLightsTheGroundNearItAndNothingFarThenGoesOut) {
    // A warm flash just above the grass left of the red block, as a muzzle lights the street.
    GameObject* o = runtime.GetWorld().CreateObject("Flash");
    o->transform().SetPosition({-2, 0.5f, -4});
    auto* flash = o->AddComponent<PointLight>();
    flash->range = 3;
    flash->intensity = 2.5f;
    flash->fadeSeconds = 0.05f;
    int nx, ny, fx, fy;
    ScreenOf({-2, 0, -4}, nx, ny);
    ScreenOf({4, 0, -4}, fx, fy);  // out of its reach
    for (int level : {0, 1}) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        o->SetActive(false);
        const Image before = Shoot("point_light_before" + std::to_string(level));
        o->SetActive(true);
        const Image lit = Shoot("point_light_on" + std::to_string(level));
        EXPECT_EQ(render->LastFrameStats().pointLights, 1);
        const Rgb near0 = Average(before, nx - 3, ny - 3, nx + 4, ny + 4);
        const Rgb near1 = Average(lit, nx - 3, ny - 3, nx + 4, ny + 4);
        EXPECT_GT(near1.r, near0.r + 0.2f) << "the grass under the flash turns warm";
        EXPECT_GT(near1.Luma(), near0.Luma() + 0.1f);
        const Rgb far0 = Average(before, fx - 3, fy - 3, fx + 4, fy + 4);
        const Rgb far1 = Average(lit, fx - 3, fy - 3, fx + 4, fy + 4);
        EXPECT_NEAR(far1.Luma(), far0.Luma(), 0.01f) << "nothing beyond its range";
        for (int i = 0; i < 4; ++i) runtime.Frame(1.0f / 60);
        const Image after = Shoot("point_light_out" + std::to_string(level));
        EXPECT_EQ(render->LastFrameStats().pointLights, 0);
        EXPECT_NEAR(Average(after, nx - 3, ny - 3, nx + 4, ny + 4).Luma(), near0.Luma(), 0.01f) << "gone out";
    }
}

TEST_F(PictureTest, ADistortionSourceBendsTheFrameWhereItIsAndNotBehindWhatHidesIt) {
    // The red box's left edge, seen through a warp in front of it, moves to the left; the tower,
    // away from it, stays exactly as it was; a warp behind the box bends the sky and grass
    // around the box but not the box.
    const float edgeX = -1.0f;  // the box's left face
    int ex, ey, tx, ty, bx, by;
    ScreenOf({edgeX, 1, -1}, ex, ey);
    ScreenOf({-5, 2, 3}, tx, ty);
    ScreenOf({0.2f, 1.2f, -1}, bx, by);  // inside the box's face
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE("quality " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        const Image plain = Shoot("warp_none_quality" + std::to_string(level));
        EXPECT_EQ(render->LastFrameStats().distortions, 0);
        GameObject* front = Warp("Front", {edgeX, 1.2f, -6}, 1.5f);
        const Image bent = Shoot("warp_front_quality" + std::to_string(level));
        EXPECT_EQ(render->LastFrameStats().distortions, 1);
        // At 6 units a full offset is 0.3 units: about 30 pixels of a 720-pixel picture.
        const Rgb beforeLeft = Average(plain, ex - 10, ey - 2, ex - 6, ey + 2);
        const Rgb bentLeft = Average(bent, ex - 10, ey - 2, ex - 6, ey + 2);
        EXPECT_LT(beforeLeft.r, beforeLeft.g) << "grass left of the box before";
        EXPECT_GT(bentLeft.r, bentLeft.g + 0.3f) << "the box's red shows left of its edge";
        const Rgb towerBefore = Average(plain, tx - 3, ty - 3, tx + 4, ty + 4);
        const Rgb towerBent = Average(bent, tx - 3, ty - 3, tx + 4, ty + 4);
        EXPECT_NEAR(towerBent.Luma(), towerBefore.Luma(), 0.01f) << "nothing bends away from the warp";
        EXPECT_NEAR(towerBent.b, towerBefore.b, 0.01f);
        runtime.GetWorld().DestroyImmediate(front);

        Warp("Behind", {0.6f, 1.2f, 4}, 3.0f);
        const Image hidden = Shoot("warp_behind_quality" + std::to_string(level));
        EXPECT_EQ(render->LastFrameStats().distortions, 1);
        const Rgb boxBefore = Average(plain, bx - 2, by - 2, bx + 3, by + 3);
        const Rgb boxHidden = Average(hidden, bx - 2, by - 2, bx + 3, by + 3);
        EXPECT_NEAR(boxHidden.r, boxBefore.r, 0.02f) << "the box in front of the warp is not bent";
        EXPECT_NEAR(boxHidden.Luma(), boxBefore.Luma(), 0.02f);
        runtime.GetWorld().DestroyImmediate(runtime.GetWorld().Find("Behind"));
    }
}

TEST_F(PictureTest, AWorldCanvasIsHiddenBehindWhatStandsInFrontAndScreenCanvasesStayOnTop) {
    UiSystem ui;
    runtime.AddSystem(&ui);
    {
        UiOverlay overlay(ui, *render);
        auto panel = [&](const std::string& name, const Vec3& at, Color color, float size = 1, float lift = 0.5f) {
            GameObject* o = runtime.GetWorld().CreateObject(name);
            o->transform().SetPosition(at);
            auto* c = o->AddComponent<Canvas>();
            c->renderMode = CanvasRenderMode::WorldSpace;
            c->referenceResolution = {100, 100};
            c->worldUnitsPerPixel = 0.01f * size;
            c->depthLift = lift;
            GameObject* fill = runtime.GetWorld().CreateObject("Fill", &o->transform());
            fill->AddComponent<UiRect>()->Stretch();
            fill->AddComponent<UiImage>()->color = color;
            return o;
        };
        // A green square behind the red box and a magenta one in front of the blue tower.
        panel("Behind", {0, 1, 2.5f}, {0, 1, 0, 1});
        panel("InFront", {-5, 2, 2}, {1, 0, 1, 1});
        // A small cyan one just inside the box's face, as a score stands on the body it hit:
        // it is not cut by what it stands on.
        panel("OnTheFace", {0.5f, 1.5f, -0.8f}, {0, 1, 1, 1}, 0.5f);
        // Two white ones deeper in, as a score stands in a body that falls towards the eye: only
        // the one lifted that far shows.
        panel("DeepLifted", {-0.5f, 0.6f, 0.2f}, {1, 1, 1, 1}, 0.5f, 1.5f);
        panel("DeepUnlifted", {0.5f, 0.6f, 0.2f}, {1, 1, 1, 1}, 0.5f);
        // A screen canvas's corner over the magenta square.
        int mx, my;
        ScreenOf({-5, 2, 2}, mx, my);
        GameObject* hud = runtime.GetWorld().CreateObject("Hud");
        Canvas* screen = hud->AddComponent<Canvas>();
        screen->referenceResolution = {1280, 720};
        GameObject* corner = runtime.GetWorld().CreateObject("Corner", &hud->transform());
        auto* rect = corner->AddComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = {0, 1};  // top left
        rect->pivot = {0, 1};
        rect->sizeDelta = {float(mx), float(my)};  // ends on the square's middle
        corner->AddComponent<UiImage>()->color = {1, 1, 0, 1};

        int rx, ry, cx, cy;
        ScreenOf({0, 1, -1}, rx, ry);
        ScreenOf({0.5f, 1.5f, -0.8f}, cx, cy);
        int lx, ly, ux, uy;
        ScreenOf({-0.5f, 0.6f, 0.2f}, lx, ly);
        ScreenOf({0.5f, 0.6f, 0.2f}, ux, uy);
        for (int level : {0, 2}) {
            SCOPED_TRACE("quality " + std::to_string(level));
            QualitySettings::SetQualityLevel(level);
            const Image im = Shoot("world_canvas_quality" + std::to_string(level));
            const Rgb box = Average(im, rx - 3, ry - 3, rx + 4, ry + 4);
            EXPECT_GT(box.r, box.g + 0.3f) << "the red box hides the green square behind it";
            const Rgb cyan = Average(im, cx - 2, cy - 2, cx + 3, cy + 3);
            EXPECT_GT(cyan.g, 0.8f) << "a canvas standing on a surface shows whole";
            EXPECT_GT(cyan.b, 0.8f);
            EXPECT_LT(cyan.r, 0.2f);
            const Rgb lifted = Average(im, lx - 2, ly - 2, lx + 3, ly + 3);
            EXPECT_GT(lifted.g, 0.8f) << "lifted past the box's face, it shows";
            EXPECT_GT(lifted.b, 0.8f);
            const Rgb unlifted = Average(im, ux - 2, uy - 2, ux + 3, uy + 3);
            EXPECT_GT(unlifted.r, unlifted.g + 0.3f) << "the default lift leaves it inside the box";
            const Rgb magenta = Average(im, mx + 4, my + 4, mx + 10, my + 10);
            EXPECT_GT(magenta.r, 0.8f) << "the square in front of the tower shows";
            EXPECT_GT(magenta.b, 0.8f);
            EXPECT_LT(magenta.g, 0.2f);
            const Rgb yellow = Average(im, mx - 10, my - 10, mx - 4, my - 4);
            EXPECT_GT(yellow.g, 0.8f) << "the screen canvas lies over the world one";
            EXPECT_LT(yellow.b, 0.2f);
        }
        // Seen from behind the box's other side the green square is in front: it shows.
        camera->transform().SetPosition({0, 3, 14});
        camera->transform().SetEulerAngles({8, 180, 0});
        hud->SetActive(false);
        const Image back = Shoot("world_canvas_from_behind");
        ScreenOf({0, 1, 2.5f}, rx, ry);
        const Rgb green = Average(back, rx - 3, ry - 3, rx + 4, ry + 4);
        EXPECT_GT(green.g, green.r + 0.4f) << "nothing stands in front of it now";
    }
    runtime.RemoveSystem(&ui);
}

}  // namespace
}  // namespace vantage::test
