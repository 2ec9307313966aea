/*
 * Builds a Mesh from JSON text, section by section. Vertices are read first because their count is
 * what the UVs, bone weights and blend shape deltas are measured against. A broken rule is thrown
 * as Bad from wherever it is found, and ReadMeshJson turns that, like the JSON library's own
 * exceptions, into a message and a null result, so a half-filled mesh never reaches the caller.
 */
#include "engine/render/MeshFile.h"

#include <nlohmann/json.hpp>

namespace vantage {

namespace {

using Json = nlohmann::json;

struct Bad {
    std::string what;
};

// A `count` of 0 accepts however many whole groups of `per` there are; otherwise exactly `count`
// groups are needed. With per 3 and count 0, 9 numbers pass and 10 fail; with per 2 and count 4,
// only 8 pass. A missing optional key gives an empty list.
std::vector<float> Numbers(const Json& doc, const char* key, size_t per, size_t count, bool required) {
    if (!doc.contains(key)) {
        if (required) throw Bad{std::string("no \"") + key + "\""};
        return {};
    }
    const Json& a = doc[key];
    if (!a.is_array()) throw Bad{std::string(key) + " is not an array"};
    std::vector<float> out;
    out.reserve(a.size());
    for (const Json& v : a) {
        if (!v.is_number()) throw Bad{std::string(key) + " holds something that is not a number"};
        out.push_back(v.get<float>());
    }
    if (count == 0 ? out.size() % per != 0 : out.size() != per * count)
        throw Bad{std::string(key) + " has " + std::to_string(out.size()) + " numbers for " +
                  (count == 0 ? "groups of " + std::to_string(per) : std::to_string(count) + " vertices")};
    return out;
}

std::vector<Vec3> Vec3s(const std::vector<float>& f) {
    std::vector<Vec3> out(f.size() / 3);
    for (size_t i = 0; i < out.size(); ++i) out[i] = {f[3 * i], f[3 * i + 1], f[3 * i + 2]};
    return out;
}

std::shared_ptr<Mesh> Read(const Json& doc) {
    if (!doc.is_object()) throw Bad{"a mesh file holds one object"};
    auto mesh = std::make_shared<Mesh>();
    const std::vector<Vec3> vertices = Vec3s(Numbers(doc, "vertices", 3, 0, true));
    const size_t n = vertices.size();
    mesh->SetVertices(vertices);

    const std::vector<float> uv = Numbers(doc, "uv", 2, n, false);
    std::vector<Vec2> uvs(uv.size() / 2);
    for (size_t i = 0; i < uvs.size(); ++i) uvs[i] = {uv[2 * i], uv[2 * i + 1]};
    mesh->SetUv(std::move(uvs));

    // The count is held to the vertices only when the other key is there too. With one key alone
    // just the groups of four are checked, so the error raised is the one about the missing
    // partner.
    const std::vector<float> index = Numbers(doc, "boneIndices", 4, doc.contains("boneWeights") ? n : 0, false);
    const std::vector<float> weight = Numbers(doc, "boneWeights", 4, doc.contains("boneIndices") ? n : 0, false);
    if (index.empty() != weight.empty()) throw Bad{"boneIndices and boneWeights come together"};
    std::vector<BoneWeight> weights(index.size() / 4);
    for (size_t i = 0; i < weights.size(); ++i)
        for (size_t k = 0; k < 4; ++k) {
            // Tested before the cast to int, which cuts off fractions and would turn -0.5 into a
            // valid-looking 0.
            if (index[4 * i + k] < 0) throw Bad{"a bone index is negative"};
            weights[i].boneIndex[k] = int(index[4 * i + k]);
            weights[i].weight[k] = weight[4 * i + k];
        }
    mesh->SetBoneWeights(std::move(weights));

    const std::vector<float> poses = Numbers(doc, "bindPoses", 16, 0, false);
    std::vector<Mat4> bind(poses.size() / 16);
    // The file lists each matrix column by column: number 13 of a pose is column 3, row 1, since 4
    // * 3 + 1 = 13.
    for (size_t b = 0; b < bind.size(); ++b)
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) bind[b][c][r] = poses[16 * b + size_t(4 * c + r)];
    mesh->SetBindPoses(std::move(bind));

    if (!doc.contains("subMeshes") || !doc["subMeshes"].is_array()) throw Bad{"no \"subMeshes\" array"};
    int s = 0;
    for (const Json& sub : doc["subMeshes"]) {
        if (!sub.is_array()) throw Bad{"sub-mesh " + std::to_string(s) + " is not an array"};
        std::vector<uint32_t> tris;
        tris.reserve(sub.size());
        for (const Json& i : sub) {
            // Refuses -1 and 3.0 alike, as the parser marks only non-negative whole numbers as
            // unsigned. Indices do not go through Numbers, whose floats cannot hold every whole
            // number above 16777216.
            if (!i.is_number_unsigned()) throw Bad{"sub-mesh " + std::to_string(s) + " holds a bad index"};
            tris.push_back(i.get<uint32_t>());
        }
        mesh->SetTriangles(std::move(tris), s++);
    }
    mesh->SetSubMeshCount(s);

    if (doc.contains("blendShapes")) {
        if (!doc["blendShapes"].is_array()) throw Bad{"blendShapes is not an array"};
        for (const Json& shape : doc["blendShapes"]) {
            if (!shape.is_object() || !shape.contains("name") || !shape["name"].is_string() ||
                !shape.contains("frames") || !shape["frames"].is_array())
                throw Bad{"a blend shape needs a name and frames"};
            const std::string name = shape["name"].get<std::string>();
            for (const Json& frame : shape["frames"]) {
                if (!frame.is_object() || !frame.contains("weight") || !frame["weight"].is_number())
                    throw Bad{"a frame of blend shape " + name + " has no weight"};
                std::vector<Vec3> dv = Vec3s(Numbers(frame, "deltaVertices", 3, n, true));
                std::vector<Vec3> dn = Vec3s(Numbers(frame, "deltaNormals", 3, n, false));
                std::vector<Vec3> dt = Vec3s(Numbers(frame, "deltaTangents", 3, n, false));
                // Omitted normal or tangent deltas become zeros, so each frame carries one delta
                // of each kind per vertex.
                if (dn.empty()) dn.assign(n, Vec3(0));
                if (dt.empty()) dt.assign(n, Vec3(0));
                // Shapes are found by name, so two entries with the same name end up as one shape
                // with the frames of both, and an entry without frames creates no shape.
                mesh->AddBlendShapeFrame(name, frame["weight"].get<float>(), std::move(dv), std::move(dn), std::move(dt));
            }
        }
    }
    // Normals are not read from the file but computed, which needs the positions and all
    // sub-meshes in place. Bad indices are skipped at this step and then rejected by Validate.
    mesh->RecalculateNormals();
    if (std::string problem = mesh->Validate(); !problem.empty()) throw Bad{"the mesh " + problem};
    return mesh;
}

}  // namespace

// `error` is written only on failure, so callers should test the returned pointer, not the string.
std::shared_ptr<Mesh> ReadMeshJson(const std::string& text, std::string& error) {
    try {
        return Read(Json::parse(text));
    } catch (const Json::exception& e) {
        error = std::string("not JSON: ") + e.what();
    } catch (const Bad& b) {
        error = b.what;
    }
    return nullptr;
}

}  // namespace vantage
