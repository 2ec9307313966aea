/*
 * Checks that several skinned parts are combined into one renderer's mesh with one sub-mesh per
 * material. Part builds small meshes whose positions, bone numbers and blend shape moves reveal
 * where they came from, so the expected arrays can be worked out by hand. The fixture supplies the
 * skeleton; the tests pass it with the parts to Combine and read the result back from the
 * renderer. Vertex order links the checks: meshes are laid out by first use, material by material,
 * and indices, weights and shape deltas follow that layout.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/tools/AvatarUtilities.h"

namespace vantage::test {
namespace {

using Utility::AvatarUtilities;
using MeshPtr = std::shared_ptr<Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

/// A mesh of `n` vertices (x = first + i), one bone weight each (bone = weightBone), sub-meshes
/// of one triangle each, and blend shapes given as name -> frame count (frame k moves vertex
/// i by (k + 1, i, 0)).
MeshPtr Part(int n, float first, int subMeshes, int weightBone, std::vector<std::pair<std::string, int>> shapes = {}) {
    auto m = std::make_shared<Mesh>();
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<BoneWeight> w;
    for (int i = 0; i < n; ++i) {
        // y alternates between 0 and 1 and z rises every second vertex, so the triangles below
        // have area and normals can be worked out from them.
        v.emplace_back(first + float(i), float(i % 2), float(i / 2));
        uv.emplace_back(float(i), first);
        BoneWeight bw;
        bw.boneIndex = {weightBone, 0, 0, 0};
        bw.weight = {1, 0, 0, 0};
        w.push_back(bw);
    }
    m->SetVertices(v);
    m->SetUv(uv);
    m->SetBoneWeights(w);
    // Sub-mesh s is the triangle 0, 1 + s, 2 + s, so `n` must be at least subMeshes + 2. Two
    // sub-meshes give {0, 1, 2} and {0, 2, 3}, which share vertices.
    for (int s = 0; s < subMeshes; ++s) m->SetTriangles({0, uint32_t(1 + s), uint32_t(2 + s)}, s);
    // One pose for each of the fixture's two bones. The first depends on `first`, so the poses of
    // different parts can be told apart.
    m->SetBindPoses({glm::translate(Mat4(1), Vec3(first, 0, 0)), Mat4(2)});
    for (const auto& [name, frames] : shapes)
        for (int k = 0; k < frames; ++k) {
            std::vector<Vec3> d(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) d[size_t(i)] = Vec3(float(k + 1), float(i), 0);
            // Frame weights run 50, 100, 150; the normal and tangent deltas are all zero.
            m->AddBlendShapeFrame(name, float(k + 1) * 50, d, std::vector<Vec3>(size_t(n)), std::vector<Vec3>(size_t(n)));
        }
    return m;
}

// Makes a new material at every call, and the tests compare materials by pointer: parts meant to
// share one must be given the same MaterialPtr, not two of equal colour.
MaterialPtr Colour(float r) { return std::make_shared<Material>(Color{r, 0, 0, 1}); }

// Members are initialised in the order they are declared, so the runtime must stay ahead of the
// world and the objects taken from it. Index 0 in `bones` is the hips and 1 the spine, which are
// the numbers passed to Part as weightBone.
struct CombinerTest : ::testing::Test {
    Runtime runtime;
    World& world = runtime.GetWorld();
    GameObject* character = world.CreateObject("Character");
    GameObject* hips = world.CreateObject("Hips", &character->transform());
    GameObject* spine = world.CreateObject("Spine", &hips->transform());
    std::vector<ObjectHandle> bones{hips, spine};

    SkinnedMeshRenderer& Renderer() {
        GameObject* o = world.CreateObject("Skin", &character->transform());
        return *o->AddComponent<SkinnedMeshRenderer>();
    }
};

TEST_F(CombinerTest, GroupsSubMeshesByMaterialAndCopiesEachMeshOnce) {
    const MaterialPtr red = Colour(1), blue = Colour(0.5f), green = Colour(0.2f);
    // The vertex counts 4, 5 and 3 all differ, so a wrong offset or a mesh copied twice changes
    // the totals.
    const MeshPtr a = Part(4, 0, 1, 0), b = Part(5, 10, 2, 1), c = Part(3, 20, 1, 1);
    struct Case {
        const char* name;
        std::vector<AvatarUtilities::SkinnedMeshData> parts;
        size_t vertices;
        std::vector<MaterialPtr> materials;                 // the result's, by sub-mesh
        std::vector<std::vector<uint32_t>> triangles;      // the result's, by sub-mesh
    } cases[] = {
        {"two parts of one material share a sub-mesh",
         {{a, red}, {c, red}}, 7, {red}, {{0, 1, 2, 4, 5, 6}}},
        {"a part of two materials gives two sub-meshes over one vertex block",
         {{b, std::vector<MaterialPtr>{red, blue}}}, 5, {red, blue}, {{0, 1, 2}, {0, 2, 3}}},
        {"materials come in order of first appearance",
         {{a, green}, {b, std::vector<MaterialPtr>{red, green}}}, 9, {green, red}, {{0, 1, 2, 4, 6, 7}, {4, 5, 6}}},
        {"a mesh listed twice is copied once and drawn twice",
         {{a, red}, {a, red}}, 4, {red}, {{0, 1, 2, 0, 1, 2}}},
        {"vertices follow the order of first use by material",
         {{a, blue}, {c, red}, {b, std::vector<MaterialPtr>{blue, red}}}, 12, {blue, red},
         {{0, 1, 2, 4, 5, 6}, {9, 10, 11, 4, 6, 7}}},
    };
    // The last case, traced: blue comes first and uses a (vertices 0 to 3), then b (4 to 8); red
    // then adds c (9 to 11). Blue draws {0, 1, 2} and b's first triangle moved by 4, {4, 5, 6}.
    // Red draws c as {9, 10, 11} and b's second triangle {0, 2, 3} as {4, 6, 7}.
    for (const Case& t : cases) {
        SkinnedMeshRenderer& r = Renderer();
        AvatarUtilities::Combine(r, hips->transform(), bones, t.parts);
        const MeshPtr m = r.SharedMesh();
        ASSERT_TRUE(m) << t.name;
        EXPECT_EQ(m->Vertices().size(), t.vertices) << t.name;
        EXPECT_EQ(m->Uv().size(), t.vertices) << t.name;
        EXPECT_EQ(m->BoneWeights().size(), t.vertices) << t.name;
        EXPECT_EQ(m->Normals().size(), t.vertices) << t.name;  // worked out again
        ASSERT_EQ(m->SubMeshCount(), int(t.triangles.size())) << t.name;
        for (int s = 0; s < m->SubMeshCount(); ++s) EXPECT_EQ(m->Triangles(s), t.triangles[size_t(s)]) << t.name;
        EXPECT_EQ(r.SharedMaterials(), t.materials) << t.name;
        EXPECT_EQ(m->Validate(), "") << t.name;
    }
}

TEST_F(CombinerTest, KeepsTheBonesBindPosesAndWeightsOfEveryPart) {
    const MeshPtr a = Part(3, 0, 1, 0), b = Part(4, 10, 1, 1);
    SkinnedMeshRenderer& r = Renderer();
    AvatarUtilities::Combine(r, hips->transform(), bones, {{a, Colour(1)}, {b, Colour(0.5f)}});
    const MeshPtr m = r.SharedMesh();
    EXPECT_EQ(r.bones, bones);
    EXPECT_EQ(r.rootBone.Get(), hips);
    EXPECT_EQ(m->BindPoses(), a->BindPoses());  // the first part's
    // Bone numbers are carried over without an offset, because all parts index the same bone list.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m->BoneWeights()[size_t(i)].boneIndex[0], i < 3 ? 0 : 1) << i;
    EXPECT_EQ(m->Vertices()[3], b->Vertices()[0]);
    EXPECT_EQ(m->Uv()[4], b->Uv()[1]);
}

TEST_F(CombinerTest, CarriesBlendShapesOverAsTwoFramesEach) {
    // a: "Blink" with one frame; b: "Blink" and a three-frame "Scream"; c: no shapes.
    const MeshPtr a = Part(3, 0, 1, 0, {{"Blink", 1}}), b = Part(4, 10, 2, 1, {{"Blink", 1}, {"Scream", 3}}),
                  c = Part(3, 20, 1, 1);
    const MaterialPtr red = Colour(1), blue = Colour(0.5f);
    SkinnedMeshRenderer& r = Renderer();
    AvatarUtilities::Combine(r, hips->transform(), bones,
                             {{a, red}, {c, blue}, {b, std::vector<MaterialPtr>{red, blue}}});
    const MeshPtr m = r.SharedMesh();
    ASSERT_EQ(m->BlendShapeCount(), 2);
    EXPECT_EQ(m->GetBlendShape(0).name, "Blink");  // order of first appearance
    EXPECT_EQ(m->GetBlendShape(1).name, "Scream");
    // Vertices: a (0..2), b (3..6), c (7..9): b was first used by red, before c by blue.
    for (int s = 0; s < 2; ++s) {
        const BlendShape& shape = m->GetBlendShape(s);
        ASSERT_EQ(shape.frames.size(), 2u);
        // The source weights of 50 to 150 are not kept: each shape becomes a rest frame at 0 and a
        // full frame at 1, the latter taken from the last source frame.
        EXPECT_EQ(shape.frames[0].weight, 0);
        EXPECT_EQ(shape.frames[1].weight, 1);
        for (const BlendShapeFrame& f : shape.frames) ASSERT_EQ(f.deltaVertices.size(), 10u);
        for (const Vec3& d : shape.frames[0].deltaVertices) EXPECT_EQ(d, Vec3(0));
    }
    const auto& blink = m->GetBlendShape(0).frames[1].deltaVertices;
    const auto& scream = m->GetBlendShape(1).frames[1].deltaVertices;
    EXPECT_EQ(blink[1], Vec3(1, 1, 0));   // a's own delta
    // Vertex 5 is b's vertex 2, as b starts at 3. Adding the delta once per sub-mesh would give
    // (2, 4, 0).
    EXPECT_EQ(blink[5], Vec3(1, 2, 0));   // b's, once although b has two sub-meshes
    EXPECT_EQ(scream[0], Vec3(0));        // a has no scream
    EXPECT_EQ(scream[4], Vec3(3, 1, 0));  // the third of b's three frames
    for (int i = 7; i < 10; ++i) {        // c has neither
        EXPECT_EQ(blink[size_t(i)], Vec3(0));
        EXPECT_EQ(scream[size_t(i)], Vec3(0));
    }
}

TEST_F(CombinerTest, TheCreatingFormPutsTheSkinBesideTheRootBone) {
    // The offset and the layer are set so that they can be told apart below: the skin takes the
    // layer of the hips but not their position, and sits at the origin of their parent.
    hips->transform().SetLocalPosition(Vec3(0, 0.95f, 0));
    hips->SetLayer(9);
    SkinnedMeshRenderer* r = AvatarUtilities::Combine(hips->transform(), bones, {{Part(3, 0, 1, 0), Colour(1)}});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->transform().Parent(), &character->transform());
    EXPECT_EQ(r->transform().LocalPosition(), Vec3(0));
    EXPECT_EQ(r->gameObject().Layer(), 9);
    EXPECT_EQ(r->rootBone.Get(), hips);
    EXPECT_EQ(r->SharedMesh()->Vertices().size(), 3u);
}

TEST_F(CombinerTest, NoPartsLeaveTheRendererAlone) {
    SkinnedMeshRenderer& r = Renderer();
    const MeshPtr before = Part(3, 0, 1, 0);
    r.SetSharedMesh(before);
    AvatarUtilities::Combine(r, hips->transform(), bones, {});
    EXPECT_EQ(r.SharedMesh(), before);
    // With no parts the call returns before it assigns bones, so the renderer keeps its mesh and
    // its empty bone list.
    EXPECT_TRUE(r.bones.empty());
    EXPECT_EQ(AvatarUtilities::Combine(hips->transform(), bones, {}), nullptr);
    // A third child would mean that the creating form had made a skin object before finding
    // nothing to combine.
    EXPECT_EQ(character->transform().ChildCount(), 2);  // hips and the renderer made above
}

}  // namespace
}  // namespace vantage::test
