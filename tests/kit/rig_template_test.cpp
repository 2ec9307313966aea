/*
 * Builds the player's rig from the real asset templates and checks its parts, its first shot, the
 * shell it throws out, its crosshair and its scope. The base fixture registers the component types
 * and physics; a second one adds a UI system so that screen rectangles can be measured. Layout
 * tests set a window size, run a frame when options have changed, lay out the UI and then compare
 * pixels. The tests need VANTAGE_ASSETS to point at the assets and fail without it. Hooks,
 * catalogue and options are shared state, which the fixture clears around each test.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/kit/CrosshairLook.h"
#include "engine/kit/KitTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/services/PlayerOptions.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

struct RigTemplateTest : ::testing::Test {
    Runtime runtime;
    PhysicsSystem physics;
    // A reference into runtime, which therefore has to be declared first.
    World& world = runtime.GetWorld();

    RigTemplateTest() {
        const char* assets = std::getenv("VANTAGE_ASSETS");
        if (assets) Assets::SetRoot(assets);
        // Templates, weapons and hooks are kept outside the fixture, so anything an earlier test
        // left is dropped before this one loads its own.
        Templates::ClearCache();
        WeaponCatalog::Clear();
        KitHooks::Reset();
        // The component types are registered before any test instantiates a template that uses
        // them.
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterAudioTypes();
        RegisterUiTypes();
        RegisterKitTypes();
        runtime.AddSystem(&physics);
    }
    ~RigTemplateTest() override {
        // Hooks go first because a test may have set one that captures its local variables by
        // reference, and those are gone once the test body has returned.
        KitHooks::Reset();
        WeaponCatalog::Clear();
        OptionsStore::Reset();
        // The objects are destroyed while physics is still registered with the runtime.
        world.Clear();
        runtime.RemoveSystem(&physics);
    }

};

/// The player's rig with its HUD laid out by a UI system.
struct RigHudTest : RigTemplateTest {
    UiSystem ui;
    // The base constructor has already run, so physics is registered ahead of the UI.
    RigHudTest() { runtime.AddSystem(&ui); }
    // Runs before the base destructor, so the UI leaves the runtime before the world is cleared
    // and before the member itself is destroyed.
    ~RigHudTest() override { runtime.RemoveSystem(&ui); }

    /// The crosshair in `style` at the player's `size`, laid out in a `w` x `h` window; returns
    /// the case's name for the failure messages.
    std::string ShowCrosshair(CrosshairStyle style, int w, int h, float size) {
        OptionsStore::Edit([&](PlayerOptions& o) {
            o.crosshairStyle = style;
            o.crosshairSize = size;
        });
        ui.SetScreenSize(w, h);
        // The order matters: the frame lets the crosshair take up the edited options, and the
        // layout after it turns the new sizes into screen rectangles.
        runtime.RunFrames(1, 1.0f / 60);
        ui.Layout();
        return std::to_string(w) + "x" + std::to_string(h) + " at size " + std::to_string(size);
    }
};

TEST_F(RigTemplateTest, ThePlayerRigHasEveryPartTheGameReachesFor) {
    // Missing assets are a failure here and not a skip, so a wrongly set up run cannot pass
    // unnoticed.
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    GameObject* rig = Templates::Instantiate(TemplateRef{"Player"});
    ASSERT_NE(rig, nullptr);
    auto* player = rig->GetComponentInChildren<FirstPersonPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(&player->Rig(), rig) << "hiding the player's parent hides the whole rig";
    EXPECT_EQ(player->gameObject().Layer(), FirstPersonPlayer::kPlayerLayer);
    EXPECT_NE(player->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
    ASSERT_NE(player->ViewCamera(), nullptr);
    EXPECT_EQ(player->ViewCamera()->gameObject().Tag(), "MainCamera");
    ASSERT_NE(player->Look(), nullptr);
    ASSERT_NE(player->InputControl(), nullptr);
    EXPECT_TRUE(player->InputControl()->fireButton);
    EXPECT_TRUE(player->InputControl()->zoomButton);
    ASSERT_NE(player->Inventory(), nullptr);
    ASSERT_NE(player->Weapon(), nullptr);

    // The hook has to be in place before the first frames, in which the rig takes up its starting
    // weapon.
    KitHooks::Get().firstWeapon = [] { return 1; };
    runtime.RunFrames(2, 1.0f / 60);
    WeaponController* weapon = player->Weapon();
    EXPECT_EQ(player->Inventory()->CurrentId(), 1);
    ASSERT_NE(weapon->Model(), nullptr);
    EXPECT_EQ(weapon->ShootingPoint().gameObject().Name(), "Muzzle");
    // Comparing z is enough because the rig is created without a rotation and faces along +z,
    // where the target is placed too.
    EXPECT_GT(weapon->ShootingPoint().Position().z, player->ViewCamera()->transform().Position().z)
        << "the muzzle is in front of the eye";

    GameObject* scope = world.FindByPath("PlayerRig/KitHud/Scope");
    ASSERT_NE(scope, nullptr);
    EXPECT_FALSE(scope->ActiveSelf());
    ASSERT_TRUE(weapon->SetZoom(true));
    EXPECT_TRUE(scope->ActiveSelf());
    EXPECT_FLOAT_EQ(player->ViewCamera()->fieldOfView, 20);

    // A shot from the rig reaches a target ahead and spends a round of the magazine.
    GameObject* target = world.CreateObject("Target");
    // A cube of side 2 centred at 1.6 reaches from 0.6 to 2.6 in height, and its near face is at z
    // 29.
    target->transform().SetPosition({0, 1.6f, 30});
    target->AddComponent<BoxCollider>()->size = Vec3(2);
    std::vector<GameObject*> hit;
    // The hook captures hit by reference and returns true; the vector keeps the order and number
    // of the hits.
    KitHooks::Get().hitDispatch = [&](const ShotHit& h) {
        hit.push_back(h.gameObject);
        return true;
    };
    // The trigger is pulled while still zoomed, so the same shot also shows that the scope is left
    // afterwards.
    ASSERT_EQ(weapon->PullTrigger(), FireResult::Fired);
    // Comparing whole vectors demands exactly one hit, so a second report, or one on the player's
    // own capsule, would fail.
    EXPECT_EQ(hit, std::vector<GameObject*>{target});
    EXPECT_EQ(player->Inventory()->MagazineAmmo(), WeaponCatalog::Find(1)->magazine - 1);
    EXPECT_FALSE(player->zoomed) << "the sniper rifle leaves the scope after the shot";
    runtime.RunFrames(30, 1.0f / 60);  // shells fall and effects expire without trouble
}

TEST_F(RigTemplateTest, AShotsShellFliesOutToTheRightBouncesOnTheFloorUnderThePlayerAndFades) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    // The player stands on a roof 6 m up; the street below is not where the shell lands.
    GameObject* roof = world.CreateObject("Roof");
    // The box is 1 high and centred at 5.5, so its top is at 6, the height at which the rig is
    // placed.
    roof->transform().SetPosition({0, 5.5f, 0});
    roof->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* rig = Templates::Instantiate(TemplateRef{"Player"}, Vec3(0, 6, 0), math::Identity());
    ASSERT_NE(rig, nullptr);
    KitHooks::Get().firstWeapon = [] { return 1; };
    runtime.RunFrames(2, 1.0f / 60);
    WeaponController* weapon = rig->GetComponentInChildren<WeaponController>();
    ASSERT_EQ(weapon->PullTrigger(), FireResult::Fired);
    GameObject* shell = world.Find("Shell");
    ASSERT_NE(shell, nullptr);
    auto* e = shell->GetComponentInChildren<ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->groundHeight, 6) << "the floor under the port";
    // The emitter needs a frame before its particle exists.
    runtime.RunFrames(1, 1.0f / 60);
    ASSERT_EQ(e->Particles().Count(), 1u);
    // Copied by value, because the frames that follow move the particle.
    const Vec3 start = e->Particles()[0].position;
    const Vec3 right = weapon->ShootingPoint().Right();
    bool landed = false;
    // lowest begins above any height the shell can have here, while risen and spun begin at zero
    // and grow to the largest value seen.
    float lowest = 100, risen = 0, spun = 0;
    // At most 90 frames, or 1.5 seconds; the loop also ends if the particle expires.
    for (int i = 0; i < 90 && e->Particles().Count() == 1; ++i) {
        const Particle& p = e->Particles()[0];
        // Taken before the frame runs, so that the difference below is the turn made in that one
        // frame.
        const float spin = p.spin;
        runtime.RunFrames(1, 1.0f / 60);
        // The frame may have removed the particle, and index 0 would then be out of range.
        if (e->Particles().Count() == 0) break;
        const Particle& q = e->Particles()[0];
        lowest = std::min(lowest, q.position.y);
        // Measured before landed is updated, so the frame of the first contact does not count as a
        // bounce.
        if (landed) risen = std::max(risen, q.position.y - 6);
        // Stays true after the first contact, even when the shell is in the air again.
        landed = landed || q.grounded;
        spun = std::max(spun, std::abs(q.spin - spin));
    }
    EXPECT_TRUE(landed);
    EXPECT_GE(lowest, 6.0f) << "never through the roof";
    EXPECT_GT(risen, 0.01f) << "it bounced";
    EXPECT_GT(spun, 0.1f) << "it tumbles";
    ASSERT_EQ(e->Particles().Count(), 1u);
    EXPECT_GT(glm::dot(e->Particles()[0].position - start, right), 0.2f) << "out to the right";
    const float seen = e->ColorOf(e->Particles()[0]).a;
    EXPECT_GT(seen, 0.9f) << "it lies there a moment";
    // Another 2.5 seconds, which with the loop above makes about 4 seconds since the shot. By then
    // the whole object must be gone, not just its particle.
    runtime.RunFrames(150, 1.0f / 60);
    EXPECT_EQ(world.Find("Shell"), nullptr) << "faded and gone";
}

TEST_F(RigHudTest, TheCrosshairLeavesItsMiddleOpenSoTheHoleAShotLeavesShows) {
    // At 1280 x 720 a hole on a wall at 35 m is some 22 pixels across with a dark core of 8.
    // The lines point at the middle from all four sides without covering it; the dot is finer
    // than the core.
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    ui.SetScreenSize(1280, 720);
    GameObject* rig = Templates::Instantiate(TemplateRef{"Player"});
    ASSERT_NE(rig, nullptr);
    GameObject* crosshair = world.FindByPath("PlayerRig/KitHud/Crosshair");
    ASSERT_NE(crosshair, nullptr);
    const auto* look = crosshair->GetComponent<CrosshairLook>();
    const GameObject* dot = look->dot.Get();
    // open is the radius in pixels that must stay clear. It grows with the size: 6 at size 1, 3 at
    // 0.5 and 12 at 2.
    struct Case { CrosshairStyle style; float size, open; bool lines, withDot; } cases[] = {
        {CrosshairStyle::Cross, 1, 6, true, false},      {CrosshairStyle::CrossAndDot, 1, 6, true, true},
        {CrosshairStyle::Dot, 1, 6, false, true},        {CrosshairStyle::CrossAndDot, 0.5f, 3, true, true},
        {CrosshairStyle::CrossAndDot, 2, 12, true, true},
    };
    const float cx = 640, cy = 360;
    auto rectOf = [](const GameObject& o) { return o.GetComponent<UiRect>()->ScreenRectangle(); };
    for (const Case& c : cases) {
        OptionsStore::Edit([&](PlayerOptions& o) {
            o.crosshairStyle = c.style;
            o.crosshairSize = c.size;
        });
        runtime.RunFrames(1, 1.0f / 60);
        ui.Layout();
        const std::string size = " at size " + std::to_string(c.size);
        // Every image drawn but the dot's stays outside the open disc.
        for (UiImage* image : crosshair->GetComponentsInChildren<UiImage>()) {
            const GameObject& o = image->gameObject();
            // The dot and the images directly under it belong in the middle, so they are measured
            // separately below.
            if (&o == dot || o.transform().Parent() == &dot->transform()) continue;
            const ScreenRect r = rectOf(o);
            // Clamping the centre into the rectangle gives the rectangle's nearest point. A bar
            // that starts at x 646 and crosses y 360 gives (646, 360), 6 pixels away; a rectangle
            // over the centre gives distance 0 and fails.
            const float nx = std::clamp(cx, r.x, r.Right()), ny = std::clamp(cy, r.y, r.Bottom());
            EXPECT_GE(std::hypot(nx - cx, ny - cy), c.open) << o.Name() << size;
        }
        int left = 0, right = 0, above = 0, below = 0;
        for (const ObjectHandle& h : look->lines) {
            // Hidden lines are not counted, which is why the style with the dot alone expects 0 on
            // each side.
            if (!h.Get()->ActiveInHierarchy()) continue;
            const ScreenRect r = rectOf(*h.Get());
            // Each condition adds 0 or 1: the line must lie wholly on its side of the centre and
            // also cross the axis that points at it.
            left += r.Right() <= cx && r.y < cy && r.Bottom() > cy;
            right += r.x >= cx && r.y < cy && r.Bottom() > cy;
            above += r.Bottom() <= cy && r.x < cx && r.Right() > cx;
            below += r.y >= cy && r.x < cx && r.Right() > cx;
        }
        const int lines = c.lines ? 1 : 0;
        EXPECT_EQ(left, lines) << size;
        EXPECT_EQ(right, lines);
        EXPECT_EQ(above, lines);
        EXPECT_EQ(below, lines);
        ASSERT_EQ(dot->ActiveInHierarchy(), c.withDot) << size;
        if (c.withDot) {
            const ScreenRect r = rectOf(*dot);
            EXPECT_NEAR(r.x + r.width / 2, cx, 0.5f) << size;
            EXPECT_NEAR(r.y + r.height / 2, cy, 0.5f);
            // At size 1 the limit is 4 pixels, half of the 8-pixel core; at size 2 it is 8.
            EXPECT_LE(std::max(r.width, r.height), 4 * c.size) << "finer than the hole's core" << size;
        }
    }

    // The colour the player picks goes to the lines and the dot; their dark edges stay dark, so
    // that a pale crosshair still shows on a pale wall or sky.
    OptionsStore::Edit([](PlayerOptions& o) {
        o.crosshairStyle = CrosshairStyle::CrossAndDot;
        o.crosshairColor = "#FF0000";
    });
    runtime.RunFrames(1, 1.0f / 60);
    int edges = 0, tinted = 0;
    for (UiImage* image : crosshair->GetComponentsInChildren<UiImage>()) {
        // Edges are recognised by the object they belong to, not by colour, since colour is what
        // is being tested.
        const bool edge = std::any_of(look->edges.begin(), look->edges.end(),
                                      [&](const ObjectHandle& h) { return h.Get() == &image->gameObject(); });
        const Color& c = image->color;
        if (edge) {
            ++edges;
            // The chosen red alone would bring the sum to 1, so an edge that took the tint would
            // fail.
            EXPECT_LT(c.r + c.g + c.b, 0.3f) << image->gameObject().Name();
            EXPECT_GT(c.a, 0.3f);
        } else {
            ++tinted;
            EXPECT_FLOAT_EQ(c.r, 1) << image->gameObject().Name();
            EXPECT_FLOAT_EQ(c.g, 0);
            // The chosen colour names no opacity, so the image has to keep a high one of its own.
            EXPECT_GT(c.a, 0.8f) << "its own opacity";
        }
    }
    EXPECT_EQ(edges, 5) << "round the four lines and the dot";
    EXPECT_EQ(tinted, 5);
}

TEST_F(RigHudTest, TheDotStaysReadableInASmallWindowAndKeepsItsSizeFrom720pUp) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    ASSERT_NE(Templates::Instantiate(TemplateRef{"Player"}), nullptr);
    const GameObject* dot = world.FindByPath("PlayerRig/KitHud/Crosshair/Dot");
    ASSERT_NE(dot, nullptr);
    // Window pixels across the dot's box; the canvas alone would give 2.5 at 800 x 600.
    struct Case { int w, h; float size, across; } cases[] = {
        {800, 600, 1, 4},    {1024, 768, 1, 4},    {1280, 720, 1, 4}, {1920, 1080, 1, 6},
        {3840, 2160, 1, 12}, {800, 600, 0.5f, 2}, {800, 600, 2, 8},  {1920, 1080, 0.5f, 3},
    };
    // The expected sizes follow 4 * size * max(1, s), where s is the smaller of w / 1280 and h /
    // 720. At 1920 x 1080 s is 1.5, which gives 6. At 1024 x 768 s is 0.8, so the floor of 1 holds
    // and the dot stays at 4, although the window is taller than 720.
    for (const Case& c : cases) {
        const std::string at = ShowCrosshair(CrosshairStyle::Dot, c.w, c.h, c.size);
        const ScreenRect r = dot->GetComponent<UiRect>()->ScreenRectangle();
        EXPECT_NEAR(r.width, c.across, 0.01f) << at;
        EXPECT_NEAR(r.height, c.across, 0.01f) << at;
        EXPECT_NEAR(r.x + r.width / 2, c.w / 2.0f, 0.5f) << "still in the middle at " << at;
    }
}

TEST_F(RigHudTest, TheLinesStayTwoPixelsWideInASmallWindowAndKeepTheirLengthAndSizeFrom720pUp) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    ASSERT_NE(Templates::Instantiate(TemplateRef{"Player"}), nullptr);
    // The left line lies flat, so its thickness is its height; the top one stands upright, so its
    // thickness is its width.
    const GameObject* lying = world.FindByPath("PlayerRig/KitHud/Crosshair/Left/Fill");
    const GameObject* standing = world.FindByPath("PlayerRig/KitHud/Crosshair/Top/Fill");
    ASSERT_NE(lying, nullptr);
    ASSERT_NE(standing, nullptr);
    // Window pixels across and along each line's fill; the canvas alone would make it 1.25 wide
    // at 800 x 600 and 1.6 at 1024 x 768.
    struct Case { int w, h; float size, wide, along; } cases[] = {
        {800, 600, 1, 2, 5.83f},   {1024, 768, 1, 2, 7.47f},  {1280, 720, 1, 2, 9.33f},
        {1920, 1080, 1, 3, 14},    {2560, 1080, 1, 3, 14},    {3840, 2160, 1, 6, 28},
        {800, 600, 2, 4, 11.67f},  {800, 600, 0.5f, 1, 2.92f}, {1920, 1080, 0.5f, 1.5f, 7},
    };
    // With s the smaller of w / 1280 and h / 720, the width follows 2 * size * max(1, s) but the
    // length 9.33 * size * s, without a lower limit. At 800 x 600 s is 0.625: the width stays 2
    // while the length shrinks to 5.83. At 2560 x 1080 the height decides, s is 1.5, and the line
    // is 3 by 14.
    for (const Case& c : cases) {
        const std::string at = ShowCrosshair(CrosshairStyle::Cross, c.w, c.h, c.size);
        const ScreenRect across = lying->GetComponent<UiRect>()->ScreenRectangle();
        const ScreenRect up = standing->GetComponent<UiRect>()->ScreenRectangle();
        EXPECT_NEAR(across.height, c.wide, 0.01f) << at;
        EXPECT_NEAR(up.width, c.wide, 0.01f) << at;
        EXPECT_NEAR(across.width, c.along, 0.01f) << "no longer, so the middle stays open, at " << at;
        EXPECT_NEAR(up.height, c.along, 0.01f) << at;
        EXPECT_NEAR(across.y + across.height / 2, c.h / 2.0f, 0.5f) << "still level with the middle at " << at;
    }
}

TEST_F(RigHudTest, TheScopeIsRoundAndItsBarsCoverTheRestOfAnyWindow) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    ASSERT_NE(Templates::Instantiate(TemplateRef{"Player"}), nullptr);
    GameObject* scope = world.FindByPath("PlayerRig/KitHud/Scope");
    ASSERT_NE(scope, nullptr);
    // The scope starts hidden, so it is switched on here for the layout to be checked, without
    // going through the weapon's zoom.
    scope->SetActive(true);
    // The sizes include windows wider and narrower than 16:9, so that the lens has to leave
    // different gaps.
    for (auto [w, h] : {std::pair{1920, 1080}, {800, 600}, {1024, 768}, {2560, 1080}, {1280, 1024}}) {
        ui.SetScreenSize(w, h);
        ui.Layout();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const ScreenRect lens = world.FindByPath("PlayerRig/KitHud/Scope/Lens")->GetComponent<UiRect>()->ScreenRectangle();
        EXPECT_NEAR(lens.width, lens.height, 0.5f) << "round, not squeezed, at " << size;
        EXPECT_NEAR(lens.x + lens.width / 2, w / 2.0f, 0.5f) << size;
        EXPECT_NEAR(lens.y + lens.height / 2, h / 2.0f, 0.5f) << size;
        EXPECT_LE(lens.height, h + 0.5f) << size;
        // The black bars and the lens tile the window: nothing of the world shows beside them.
        float covered = lens.width * lens.height;
        for (const char* bar : {"LeftBar", "RightBar", "TopBar", "BottomBar"}) {
            GameObject* o = world.FindByPath(std::string("PlayerRig/KitHud/Scope/") + bar);
            ASSERT_NE(o, nullptr) << bar;
            const ScreenRect r = o->GetComponent<UiRect>()->ScreenRectangle();
            // A bar with no gap to fill may come out with a negative size. Counting it as zero
            // keeps two negative sides from adding area.
            covered += std::max(0.0f, r.width) * std::max(0.0f, r.height);
        }
        // sides are the full-height strips beside the lens, ends the strips above and below it. In
        // 1920 x 1080 a lens of 1080 leaves sides of 840 * 1080 = 907200 and ends of 0; with the
        // lens's 1166400 that makes 2073600, the whole window.
        const float sides = (w - lens.width) * h, ends = (h - lens.height) * lens.width;
        EXPECT_NEAR(covered, lens.width * lens.height + sides + ends, float(w) * 2) << size;
        // The tolerance is the area of two pixel rows, which leaves room for rounding at the edges
        // of the bars.
        EXPECT_NEAR(covered, float(w) * float(h), float(w) * 2) << size;
    }
}

TEST_F(RigTemplateTest, TheScopesReticleLeavesItsCrossingOpenRoundAFineAimDot) {
    // Through the scope a hole far off is 14-18 pixels across at 720 lines, some 12 pixels of
    // the 512 x 512 picture, which fills the window's height.
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    Image picture;
    std::string error;
    ASSERT_TRUE(ReadImageFile(Assets::Path("textures/ScopeReticle.png"), picture, error)) << error;
    ASSERT_EQ(picture.width, 512);
    ASSERT_EQ(picture.height, 512);
    // Four bytes per pixel, row by row, with alpha as the fourth.
    auto alpha = [&](int x, int y) { return int(picture.rgba[(size_t(y) * 512 + size_t(x)) * 4 + 3]); };
    // The width is even, so the middle falls between pixels 255 and 256.
    const float c = 255.5f;
    int open = 0, inked = 0;
    for (int y = 236; y < 276; ++y)
        for (int x = 236; x < 276; ++x) {
            const float r = std::hypot(x - c, y - c);
            // The ring between the dot and the lines: more than 3 and less than 9 pixels from the
            // middle must be fully transparent.
            if (r > 3 && r < 9) {
                ++open;
                EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
            }
        }
    // The ring's area is about pi * (81 - 9) = 226 pixels, so this count shows that the loop
    // really sampled it.
    EXPECT_GT(open, 150);
    EXPECT_GT(alpha(255, 255), 100) << "the dot at the point of aim";
    // Beyond the open middle the fine lines run out on all four sides.
    for (int d = 13; d < 20; ++d) {
        // The pairs mirror each other about 255.5: at d = 13 the columns 242 and 269 are both 13.5
        // pixels from the middle.
        const int rows[] = {alpha(255 - d, 255), alpha(256 + d, 256), alpha(255, 255 - d), alpha(256, 256 + d)};
        for (int a : rows) inked += a > 200;
    }
    // Seven distances on four sides: all 28 samples must be nearly opaque, so a gap in any line
    // fails.
    EXPECT_EQ(inked, 4 * 7);
}

TEST_F(RigTemplateTest, EveryKitTemplateBuilds) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("templates"))) {
        const std::string name = entry.path().stem().string();
        // rfind from position 0 matches at the start of the name alone, so this keeps the
        // templates that begin with Player.
        if (name.rfind("Player", 0) != 0) continue;
        EXPECT_NO_THROW(Templates::Validate(name)) << name;
        ++checked;
    }
    // Without a minimum, an empty directory or a changed prefix would let the test pass with
    // nothing checked.
    EXPECT_GT(checked, 10);
    EXPECT_NO_THROW(WeaponCatalog::Load()) << "every weapon's model template exists";
}

}  // namespace
