/*
 * Tests the content check for skinned characters by writing small meshes and character templates
 * to a temporary folder and collecting the violations. A mesh is generated with a chosen vertex
 * count, a template is put together from fragments of JSON, and the check then runs over the
 * folder. Two caches shape the order of calls: the asset reader keeps files by name, so a new
 * character needs a new file name, and the mesh library is emptied before a fresh look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/render/MeshLibrary.h"
#include "engine/scene/Assets.h"
#include "game/tools/SkinContentChecks.h"

namespace vantage::test {
namespace {

namespace fs = std::filesystem;

/// A content folder with one mesh of `vertices` vertices on a two-bone skeleton.
struct SkinChecksTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("vantage-skin-checks-" + std::to_string(::getpid()));
    static inline int written = 0;  // across tests too: the reader keeps files by name

    // The mesh library outlives a test, so it is emptied before files with the same names are
    // written anew. Small and Big lie on either side of the limit for a far level: 3 vertices
    // pass, 900 do not.
    SkinChecksTest() {
        fs::create_directories(root / "templates");
        fs::create_directories(root / "characters");
        Assets::SetRoot(root);
        MeshLibrary::Clear();
        Mesh("characters/Small.mesh.json", 3);
        Mesh("characters/Big.mesh.json", 900);
    }
    ~SkinChecksTest() override {
        MeshLibrary::Clear();
        fs::remove_all(root);
    }

    // Puts vertex i at (i, 0, 0) and ties it wholly to bone 1, the second of the skeleton. The
    // single triangle uses vertices 0, 1 and 2, so pass at least 3.
    void Mesh(const std::string& file, int vertices) {
        std::ofstream f(root / file);
        f << R"({"vertices": [)";
        for (int i = 0; i < vertices; ++i) f << (i ? "," : "") << i << ",0,0";
        f << R"(], "boneIndices": [)";
        for (int i = 0; i < vertices; ++i) f << (i ? "," : "") << "1,0,0,0";
        f << R"(], "boneWeights": [)";
        for (int i = 0; i < vertices; ++i) f << (i ? "," : "") << "1,0,0,0";
        // Two identity matrices of 16 numbers, one bind pose per bone; the check compares this
        // count with the skeleton's bone list.
        f << R"(], "subMeshes": [[0, 1, 2]], "bindPoses": [1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1, 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]})";
    }

    /// A character whose far level holds `far` (a part's fields, or "" for no level).
    /// Each call writes a new file (the asset reader keeps what it read) and removes the last.
    void Character(const std::string& near, const std::string& far, const std::string& bones = R"(["Hips", "Hips/Spine"])") {
        // Emptying the folder leaves one character for the check to find, so its messages cannot
        // come from an earlier case.
        fs::remove_all(root / "templates");
        fs::create_directories(root / "templates");
        std::ofstream f(root / "templates" / ("Person" + std::to_string(++written) + ".json"));
        // An empty far drops both the name in the level list and the child object, so the template
        // stays valid JSON with a single level.
        f << R"({"root": {"name": "Person", "components": [{"type": "CharacterSkin", "fields": {"bones": )" << bones
          << R"(, "rootBone": "Hips", "lods": ["Near")" << (far.empty() ? "" : R"(, "Far")") << R"(]}}], "children": [
              {"name": "Hips", "children": [{"name": "Spine"}]},
              {"name": "Near", "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "fields": )"
          << near << R"(}]}]})" << (far.empty() ? "" : R"(, {"name": "Far", "children": [{"name": "Body", "components": [
              {"type": "SkinnedMeshRenderer", "fields": )" + far + "}]}]}")
          << "]}}";
    }

    std::vector<std::string> Violations() {
        std::vector<std::string> out;
        CheckCharacterSkins([&](const std::string& v) { out.push_back(v); });
        return out;
    }
};

TEST_F(SkinChecksTest, ASoundCharacterPasses) {
    Character(R"({"mesh": "characters/Big.mesh.json", "color": [1, 0, 0]})",
              R"({"mesh": "characters/Small.mesh.json", "color": [1, 0, 0]})");
    EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SkinChecksTest, NamesWhatACharacterLacks) {
    const std::string small = R"({"mesh": "characters/Small.mesh.json", "color": [1, 0, 0]})";
    const std::string big = R"({"mesh": "characters/Big.mesh.json", "color": [1, 0, 0]})";
    // A row spoils one thing in an otherwise sound character, and expected is a fragment of the
    // message it must cause. In the last row the bone list holds only Hips, while the meshes carry
    // two bind poses.
    struct Case { const char* what; std::string near, far, bones, expected; } cases[] = {
        {"one level only", big, "", R"(["Hips", "Hips/Spine"])", "a near and a far level of detail, this one 1"},
        {"a far level too heavy", small, big, R"(["Hips", "Hips/Spine"])", "the far level has 900 vertices"},
        {"a part without its colour", big, R"({"mesh": "characters/Small.mesh.json"})", R"(["Hips", "Hips/Spine"])",
         "Far/Body: a part needs its colour"},
        {"a mesh that is not there", big, R"({"mesh": "characters/Gone.mesh.json", "color": [1, 1, 1]})",
         R"(["Hips", "Hips/Spine"])", "Far/Body: cannot read mesh file"},
        {"a bone that is not there", big, small, R"(["Hips", "Hips/Neck"])", "no bone \"Hips/Neck\""},
        {"a mesh made for a bigger skeleton", big, small, R"(["Hips"])", "has 2 bind poses for the skeleton's 1 bones"},
    };
    for (const Case& c : cases) {
        Character(c.near, c.far, c.bones);
        MeshLibrary::Clear();
        const auto v = Violations();
        // Other messages are allowed beside the expected one; it is enough that one line holds the
        // fragment.
        bool found = false;
        for (const std::string& line : v) found = found || line.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(v);
    }
}

}  // namespace
}  // namespace vantage::test
