// The content check of emitters, decals and distortion objects: a texture that is missing or not
// named, a ground decal template that does not exist, a distortion object with nothing to draw
// it, each reported with the file and the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/scene/Assets.h"
#include "game/tools/EffectContentChecks.h"

namespace vantage::test {
namespace {

namespace fs = std::filesystem;

// Gives a test its own content folder in the system's temporary directory and points the asset
// root at it for as long as the test lives. The process id in the name keeps test programs running
// side by side out of each other's files.
struct EffectChecksTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("vantage-effect-checks-" + std::to_string(::getpid()));
    // Read before the constructor body changes the root, so the destructor can put the previous
    // one back.
    fs::path oldRoot = Assets::Root();

    EffectChecksTest() {
        fs::create_directories(root / "templates");
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "textures");
        // One byte that is no valid image: the check asks whether the file exists, not whether it
        // decodes.
        std::ofstream(root / "textures" / "puff.png") << "x";
        Assets::SetRoot(root);
    }
    ~EffectChecksTest() override {
        Assets::SetRoot(oldRoot);
        fs::remove_all(root);
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a check reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
    // Keeps the messages in the order they are reported; the tests below compare by position.
    std::vector<std::string> Violations() {
        std::vector<std::string> out;
        CheckEffectTextures([&](const std::string& v) { out.push_back(v); });
        return out;
    }
};

TEST_F(EffectChecksTest, ReportsEachFaultWithItsFileAndObject) {
    Write("templates/Good.json", R"({"root": {"name": "Good", "components": [
        {"type": "ParticleEmitter", "fields": {"texture": "textures/puff.png", "groundDecal": "Good"}}]}})");
    Write("templates/Bad.json", R"({"root": {"name": "Bad", "children": [
        {"name": "Smoke", "components": [{"type": "ParticleEmitter", "fields": {"texture": "textures/none.png",
                                                                               "groundDecal": "Nowhere"}}]},
        {"name": "Hole", "components": [{"type": "Decal", "fields": {"size": [1, 1]}}]}]}})");
    Write("scenes/Yard.json", R"({"objects": [{"name": "Yard", "children": [{"name": "Fire", "components": [
        {"type": "ParticleEmitter", "fields": {"texture": "../outside.png"}}]}]}]})");
    // Good.json adds nothing: its texture exists and its ground decal names the template itself.
    // The scene comes before the templates, and Smoke yields two messages, one for the texture and
    // one for the decal.
    const auto v = Violations();
    ASSERT_EQ(v.size(), 4u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0], "scenes/Yard.json Yard/Fire ParticleEmitter: texture ../outside.png does not exist");
    EXPECT_EQ(v[1], "templates/Bad.json Bad/Smoke ParticleEmitter: texture textures/none.png does not exist");
    EXPECT_EQ(v[2], "templates/Bad.json Bad/Smoke ParticleEmitter: ground decal template Nowhere does not exist");
    EXPECT_EQ(v[3], "templates/Bad.json Bad/Hole Decal: names no texture");
}

TEST_F(EffectChecksTest, ADistortionObjectNeedsARendererWithItsMap) {
    Write("templates/Warps.json", R"({"root": {"name": "Warps", "children": [
        {"name": "Good", "components": [{"type": "Billboard", "fields": {"texture": "textures/puff.png"}},
                                        {"type": "DistortionEffect"}]},
        {"name": "Bare", "components": [{"type": "DistortionEffect"}]},
        {"name": "Plain", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Quad"}},
                                         {"type": "DistortionEffect"}]}]}})");
    // Good passes because the billboard beside the effect supplies the texture. Bare has no
    // renderer; Plain has one, but it names no texture, and the message is put on the effect
    // rather than on the renderer.
    const auto v = Violations();
    ASSERT_EQ(v.size(), 2u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0], "templates/Warps.json Warps/Bare DistortionEffect: no renderer on its object to draw the distortion with");
    EXPECT_EQ(v[1], "templates/Warps.json Warps/Plain DistortionEffect: names no texture");
}

}  // namespace
}  // namespace vantage::test
