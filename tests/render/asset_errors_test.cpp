// Bad pictures and a missing display: one clear message each, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewBuilder.h"
#include "engine/render/Window.h"
#include "engine/scene/Assets.h"

namespace vantage::test {
namespace {

// The assets root and the texture library are global. The fixture points them at a small folder of
// its own and puts the old root back afterwards, clearing the library both times so that no
// picture read under one root is served under the other.
class TextureFilesTest : public RenderFixture {
protected:
    // One folder per process: CTest runs the cases of this file side by side.
    TextureFilesTest()
        : root(std::filesystem::temp_directory_path() /
               ("vantage_texture_test_" + std::to_string(::getpid()))) {
        previousRoot = Assets::Root();
        // Process ids are reused, so a folder left by an earlier run is removed first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "textures");
        Assets::SetRoot(root);
        TextureLibrary::Clear();
        // Four RGBA pixels, top row first: red and green, then blue and a half-transparent white.
        // That last pixel is the only one that makes the picture translucent.
        Image checker{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
        EXPECT_EQ(WritePng(root / "textures/checker.png", checker), "");
        std::ofstream(root / "textures/broken.png") << "not a picture at all";
        // Opening the stream is enough to create a file of zero bytes.
        std::ofstream(root / "textures/empty.png");
        Log::SetEchoToStderr(false);
    }
    ~TextureFilesTest() override {
        Log::SetEchoToStderr(true);
        TextureLibrary::Clear();
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root, previousRoot;
};

TEST_F(TextureFilesTest, APictureReadsBottomRowFirstAndKnowsItsAlpha) {
    std::string error;
    auto t = TextureLibrary::Get("textures/checker.png", error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->Height(), 2);
    // Index 2 is the blue channel of the first stored pixel. Had the top row come first, that
    // pixel would be the red one and the value 0.
    EXPECT_EQ(t->Pixels()[2], 255) << "the file's bottom-left (blue) is stored first";
    EXPECT_TRUE(t->HasTranslucency());
    EXPECT_EQ(TextureLibrary::Get("textures/checker.png", error), t) << "read once, shared";
}

TEST_F(TextureFilesTest, BadFilesAreRefusedWithAReason) {
    struct Case {
        const char* path;
        const char* error;
    };
    // The last two paths are refused for where they point, so their reason differs from that of a
    // file that cannot be opened.
    const Case cases[] = {
        {"textures/missing.png", "cannot open"},
        {"textures/broken.png", "not a picture"},
        {"textures/empty.png", "is empty"},
        {"../secret.png", "leaves the assets folder"},
        {"/etc/passwd", "leaves the assets folder"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message from the case before cannot satisfy the check.
        std::string error;
        EXPECT_EQ(TextureLibrary::Get(c.path, error), nullptr) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
    }
}

TEST_F(TextureFilesTest, ARendererWithABadTextureDrawsUntexturedAndSaysSoOnce) {
    auto* r = Box({0, 0, 10})->GetComponent<MeshRenderer>();
    r->texture.path = "textures/broken.png";
    ViewBuilder builder;
    ViewData view;
    FrameStats stats;
    // Building three times stands for three frames with the same bad path, which may leave only
    // one line in the log.
    for (int i = 0; i < 3; ++i) builder.Build(*camera, World(), QualitySettings::Current(), 16.0f / 9, view, stats);
    ASSERT_EQ(view.scene.batches.size(), 1u);
    // The box is still drawn: its batch falls back to the shared white texture, recognised by its
    // address.
    EXPECT_EQ(view.scene.batches[0].texture, Texture::White().get());
    int lines = 0;
    for (const auto& l : Log::Lines()) lines += l.text.find("textures/broken.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Only the path changes, on the same renderer, so the earlier failure must not stick to it.
    r->texture.path = "textures/checker.png";
    builder.Build(*camera, World(), QualitySettings::Current(), 16.0f / 9, view, stats);
    EXPECT_NE(view.scene.batches[0].texture, Texture::White().get()) << "a corrected field takes effect";
}

TEST(WindowTest, NoDisplayIsAMessageNotACrash) {
    // The variables stay unset for the rest of the process. SDL_VIDEODRIVER goes too, because it
    // can choose a driver that needs no display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    Log::SetEchoToStderr(false);
    std::string error;
    EXPECT_EQ(Window::Open({}, error), nullptr);
    EXPECT_NE(error.find("no display could be opened"), std::string::npos) << error;
    // The first argument asks for headless: false has to open a window and fails here, true works
    // without one.
    auto render = CreateRenderSystem(false, {}, &error);
    EXPECT_EQ(render, nullptr);
    EXPECT_NE(error.find("try --headless"), std::string::npos) << error;
    EXPECT_TRUE(CreateRenderSystem(true, {}, &error)) << "headless needs no display";
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace vantage::test
