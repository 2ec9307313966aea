// Mesh data: the built-in primitives face outwards, OBJ files read the right way round, broken
// meshes are refused with a reason, blend shapes and bone palettes.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ObjReader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantage::test {
namespace {

// Checks mesh data from the sources that make it to the renderer that bends it. The primitives,
// the library and the OBJ reader each hand back a mesh, and the last two return null and an error
// text on failure. The tests read the arrays and ask Validate, whose empty string means well
// formed. Winding is checked by comparing a triangle's cross product with its normals. The skinned
// tests add bones and blend shapes and compare palette, deformed vertices and bounds with
// positions worked out by hand.
TEST(PrimitivesTest, EveryTriangleFacesTheWayItsNormalsPoint) {
    // Clockwise front faces: cross(b - a, c - a) points out of the front. A reversed triangle is
    // culled from the outside and the mesh shows holes.
    for (const std::string& name : primitives::BuiltinNames()) {
        auto mesh = primitives::Make(name);
        ASSERT_TRUE(mesh) << name;
        EXPECT_EQ(mesh->Validate(), "") << name;
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& t = mesh->Triangles(0);
        // An empty list would let the loop below pass without looking at anything.
        ASSERT_FALSE(t.empty()) << name;
        int checked = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // A triangle with two corners at one pole has next to no area, so its cross product
            // gives no direction to compare.
            if (glm::length(face) < 1e-6f) continue;  // the poles' slivers
            // The sum is not divided by three, since only the sign of the dot product counts.
            const Vec3 average = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
            ASSERT_GT(glm::dot(face, average), 0) << name << " triangle " << i / 3;
            ++checked;
        }
        // A mesh of slivers alone would skip every comparison and still reach this point.
        EXPECT_GT(checked, 0) << name;
    }
}

TEST(PrimitivesTest, SizesAreThoseOfTheUsualPrimitives) {
    struct Case {
        const char* name;
        Vec3 size;
    };
    // Box and Cube are two names for the same size. Plane has no height and Quad no depth, so
    // those sizes must come out as 0.
    const Case cases[] = {{"Box", {1, 1, 1}},      {"Cube", {1, 1, 1}},     {"Sphere", {1, 1, 1}},
                          {"Capsule", {1, 2, 1}},  {"Cylinder", {1, 2, 1}}, {"Plane", {10, 0, 10}},
                          {"Quad", {1, 1, 0}}};
    for (const Case& c : cases) {
        auto mesh = primitives::Make(c.name);
        const Bounds& b = mesh->LocalBounds();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.Size()[k], c.size[k], 1e-4f) << c.name << " axis " << k;
        // Centred on the origin, so a Capsule of height 2 reaches from -1 to 1 and an object's
        // position is its middle, not its foot: to stand on the ground it must be raised by half
        // its height.
        EXPECT_NEAR(glm::length(b.Center()), 0, 1e-4f) << c.name;
    }
    EXPECT_EQ(primitives::Make("Quad")->Normals()[0], Vec3(0, 0, -1)) << "faces a camera looking along +Z";
    EXPECT_EQ(primitives::Make("Plane")->Normals()[0], Vec3(0, 1, 0));
}

TEST(MeshLibraryTest, BuiltInsAreSharedAndUnknownNamesExplained) {
    std::string error;
    auto a = MeshLibrary::Get("Sphere", error);
    auto b = MeshLibrary::Get("Sphere", error);
    ASSERT_TRUE(a);
    // Compares the pointers, so a second mesh with equal contents would fail.
    EXPECT_EQ(a, b);
    EXPECT_EQ(MeshLibrary::Get("Teapot", error), nullptr);
    // One error string serves all the calls. The texts looked for differ, so a failure that left
    // the previous message in place would be caught.
    EXPECT_NE(error.find("unknown mesh \"Teapot\""), std::string::npos) << error;
    EXPECT_EQ(MeshLibrary::Get("../outside.obj", error), nullptr);
    EXPECT_NE(error.find("leaves the assets folder"), std::string::npos) << error;
    EXPECT_EQ(MeshLibrary::Get("meshes/missing.obj", error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(ObjReaderTest, ARightHandedFileFacesTheSameWayHere) {
    // A quad facing +Z in the file's right-handed axes, counter-clockwise, with a second material.
    const std::string obj =
        "# quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
        "usemtl wall\nf 1/1/1 2/2/1 3/3/1\nusemtl glass\nf 1/1/1 3/3/1 4/4/1\n";
    std::string error;
    auto mesh = ReadObj(obj, error);
    ASSERT_TRUE(mesh) << error;
    // Each usemtl name starts its own sub-mesh, here with one triangle in each.
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->Validate(), "");
    for (int s = 0; s < 2; ++s) {
        const auto& t = mesh->Triangles(s);
        ASSERT_EQ(t.size(), 3u);
        const auto& v = mesh->Vertices();
        const Vec3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
        // Mirroring X alone is not enough: the first triangle becomes (0,0,0), (-1,0,0), (-1,1,0),
        // whose cross product points to -Z while its normal stays at +Z. The order of the corners
        // has to be reversed too.
        EXPECT_GT(glm::dot(face, mesh->Normals()[t[0]]), 0) << "sub-mesh " << s;
    }
    EXPECT_EQ(mesh->Vertices()[1], Vec3(-1, 0, 0)) << "mirrored in X";
}

TEST(ObjReaderTest, MalformedFilesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines and face corners both count from 1. With two vertices, corner 3 is out of range; "1/9"
    // has a good position but a UV index with no UV behind it; a corner of four parts is
    // malformed. A text without faces has no single line to blame, so its message carries no line
    // number.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3: face corner \"3\""},
        {"v 0 0\n", "line 1: expected three numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "line 4: a face needs at least three corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/9 2 3\n", "line 4"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1/1/1 2 3\n", "line 4: bad face corner"},
        {"v 1 2 3\n", "no faces"},
        {"", "no faces"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ReadObj(c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

TEST(MeshTest, ValidateNamesMisalignedArraysAndStrayIndices) {
    auto good = primitives::Make("Box");
    struct Case {
        const char* what;
        // Each case spoils one thing in a mesh that is otherwise good, so the message can come
        // from nothing else.
        std::function<void(Mesh&)> breakIt;
        const char* error;
    };
    // The setters take misaligned data without complaint; it is Validate that finds it. The Box
    // has 24 vertices, so one normal is 23 short and index 99 lies past the end. Writing to
    // sub-mesh 1 also checks that the message names the right sub-mesh.
    const Case cases[] = {
        {"short normals", [](Mesh& m) { m.SetNormals({Vec3(0, 1, 0)}); }, "1 normals for 24 vertices"},
        {"short UVs", [](Mesh& m) { m.SetUv({Vec2(0)}); }, "1 UVs"},
        {"short bone weights", [](Mesh& m) { m.SetBoneWeights({BoneWeight{}}); }, "1 bone weights"},
        {"index past the end", [](Mesh& m) { m.SetTriangles({0, 1, 99}, 1); }, "sub-mesh 1 uses vertex 99 of 24"},
        {"partial triangle", [](Mesh& m) { m.SetTriangles({0, 1}, 0); }, "not a multiple of 3"},
    };
    for (const Case& c : cases) {
        // A fresh clone for each case keeps one breakage from hiding the next and leaves the
        // source mesh whole.
        auto m = good->Clone();
        EXPECT_NE(m->Id(), good->Id());
        EXPECT_EQ(m->Validate(), "") << c.what;
        c.breakIt(*m);
        EXPECT_NE(m->Validate().find(c.error), std::string::npos) << c.what << ": " << m->Validate();
    }
}

TEST(MeshTest, RecalculatedNormalsPointOutOfClockwiseFaces) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});  // clockwise seen from -Z
    m.SetTriangles({0, 1, 2});
    // The edges from the first corner are (0,1,0) and (1,0,0); their cross product is (0,0,-1),
    // which all three vertices take as their normal.
    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 3u);
    EXPECT_NEAR(m.Normals()[0].z, -1, 1e-6f);
    const uint64_t before = m.Revision();
    m.SetUv({{0, 0}, {0, 1}, {1, 0}});
    // Only growth is asked for, not a step of exactly one.
    EXPECT_GT(m.Revision(), before) << "a change is seen by the GPU copy";
}

class SkinnedTest : public RenderFixture {};

TEST_F(SkinnedTest, PaletteIsBoneTimesBindPoseAndBlendShapesMoveVertices) {
    auto mesh = primitives::Make("Quad");
    std::vector<BoneWeight> w(mesh->Vertices().size());
    // The whole weight lies in the first of the four slots, so each vertex follows a single bone.
    for (auto& b : w) b.weight = {1, 0, 0, 0};
    mesh->SetBoneWeights(w);
    const Mat4 bindAt = glm::translate(Mat4(1), Vec3(0, 1, 0));
    // A bind pose is the inverse of the bone's matrix at binding: it takes a mesh point into the
    // bone's own space. The origin becomes (0,-1,0) there, and the bone at (3,1,10) then carries
    // it to (3,0,10).
    mesh->SetBindPoses({glm::inverse(bindAt)});
    std::vector<Vec3> up(mesh->Vertices().size(), Vec3(0, 2, 0));
    // The offsets count in full at weight 100, so a weight of 50 lifts the vertices by 1 of the 2
    // units.
    mesh->AddBlendShapeFrame("raise", 100, up, {}, {});

    GameObject* bone = World().CreateObject("Bone");
    bone->transform().SetPosition({3, 1, 10});
    GameObject* body = World().CreateObject("Body");
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->bones = {bone->Handle()};
    skin->rootBone = bone->Handle();

    std::vector<Mat4> palette;
    skin->BonePalette(palette);
    ASSERT_EQ(palette.size(), 1u);
    // Bone moved 3 right from its bind place: skinned vertices move 3 right.
    const Vec3 moved = Vec3(palette[0] * Vec4(0, 0, 0, 1));
    EXPECT_NEAR(glm::distance(moved, Vec3(3, 0, 10)), 0, 1e-5f);

    EXPECT_EQ(skin->DeformedMesh(), mesh) << "no weight set: the shared mesh itself";
    skin->SetBlendShapeWeight(0, 50);
    auto deformed = skin->DeformedMesh();
    ASSERT_NE(deformed, mesh);
    EXPECT_NEAR(deformed->Vertices()[0].y - mesh->Vertices()[0].y, 1, 1e-5f) << "half of the frame at 100";
    EXPECT_NEAR(mesh->Vertices()[0].y, -0.5f, 1e-6f) << "the shared mesh is untouched";

    // No frame has run since the bone was placed, so the bounds must come from the bone's present
    // transform.
    EXPECT_TRUE(skin->WorldBounds().Contains(Vec3(3, 1, 10)));
    World().DestroyImmediate(bone);
    // The same vector is passed again with the old matrix still in it, so the slot must be written
    // even when its handle no longer finds a bone.
    skin->BonePalette(palette);
    EXPECT_EQ(palette[0], Mat4(1)) << "a missing bone draws at its bind place, not from freed memory";
}

TEST_F(SkinnedTest, BoundsHoldTheBentSkinAndLittleMore) {
    // An "arm": vertices from y = 0 to 2 in two bones, the elbow at y = 1 shared by both, and a
    // blend shape that lifts the tip 0.5.
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> v;
    std::vector<BoneWeight> w;
    // Nine rows of two vertices, 18 in all, at steps of 0.25 in y.
    for (int i = 0; i <= 8; ++i)
        for (float x : {-0.1f, 0.1f}) {
            const float y = float(i) * 0.25f;
            v.emplace_back(x, y, 0);
            BoneWeight bw;
            // The first slot names the bone that owns the vertex: 0 below the elbow, 1 from it
            // upwards. The unused slots hold index 0, a valid bone, with weight 0.
            bw.boneIndex = {y < 1 ? 0 : 1, y < 1 ? 1 : 0, 0, 0};
            // The exact comparison holds because 4 × 0.25 is exactly 1 in floating point.
            bw.weight = y == 1 ? std::array<float, 4>{0.5f, 0.5f, 0, 0} : std::array<float, 4>{1, 0, 0, 0};
            w.push_back(bw);
        }
    mesh->SetVertices(v);
    mesh->SetBoneWeights(w);
    mesh->SetTriangles({0, 1, 2});
    mesh->SetBindPoses({Mat4(1), glm::inverse(glm::translate(Mat4(1), Vec3(0, 1, 0)))});
    std::vector<Vec3> lift(v.size(), Vec3(0));
    // Only the last vertex, one of the two at the tip, is lifted, from y = 2 to 2.5.
    lift.back() = Vec3(0, 0.5f, 0);
    mesh->AddBlendShapeFrame("lift", 1, lift, {}, {});

    GameObject* shoulder = World().CreateObject("Shoulder");
    shoulder->transform().SetPosition({5, 0, 10});
    GameObject* elbow = World().CreateObject("Elbow", &shoulder->transform());
    elbow->transform().SetLocalPosition({0, 1, 0});
    elbow->transform().SetLocalEulerAngles({0, 0, 90});  // the forearm bent sideways
    auto* skin = World().CreateObject("Skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->bones = {shoulder->Handle(), elbow->Handle()};
    // This frame was added at weight 1, so 1 applies the lift in full.
    skin->SetBlendShapeWeight(0, 1);

    std::vector<Mat4> palette;
    skin->BonePalette(palette);
    const Bounds b = skin->WorldBounds();
    const auto deformed = skin->DeformedMesh();
    for (size_t i = 0; i < v.size(); ++i) {
        Vec3 p(0);
        // Skins each vertex by hand, as the weighted sum of its bones' matrices applied to the
        // deformed position, to have something independent to hold the bounds against.
        for (int k = 0; k < 4; ++k)
            p += w[i].weight[size_t(k)] * Vec3(palette[size_t(w[i].boneIndex[size_t(k)])] * Vec4(deformed->Vertices()[i], 1));
        EXPECT_TRUE(b.Contains(p)) << i;
    }
    // Bent, the arm spans about 1.5 × 1.1 (with the lift): the box is not padded by its length.
    EXPECT_LT(b.Size().x, 2.1f);
    EXPECT_LT(b.Size().y, 1.7f);
    // All the vertices stay in one plane through the bend, so any depth here is padding.
    EXPECT_LT(b.Size().z, 1.1f);
}

}  // namespace
}  // namespace vantage::test
