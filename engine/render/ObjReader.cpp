/*
 * Turns OBJ text into a mesh in one pass over its lines. Positions, UVs and normals collect in
 * file order, and each distinct combination named by a face corner becomes one output vertex, so
 * data must stand before the faces that use it. Triangles go to the sub-mesh of the current
 * material. A line that is refused ends the read with its number, and the mesh is only created
 * once the whole text has passed.
 */
#include "engine/render/ObjReader.h"

#include <map>
#include <sstream>
#include <tuple>

namespace vantage {

namespace {

struct Corner {
    int v = 0, t = 0, n = 0;  // 1-based, 0 = absent
    // Any difference in the three makes another key, so a position used with two normals gives two
    // vertices, as a hard edge needs.
    bool operator<(const Corner& o) const { return std::tie(v, t, n) < std::tie(o.v, o.t, o.n); }
};

// Empty text means absent and gives 0, while a written 0 is refused. Negative numbers count back
// from the latest entry: with 8 read so far, -1 gives 8, -8 gives 1 and -9 is out of range. stoi
// throws on text without a number and on overflow, which ends as false too.
bool ParseIndex(const std::string& s, int count, int& out) {
    if (s.empty()) {
        out = 0;
        return true;
    }
    try {
        size_t used = 0;
        int i = std::stoi(s, &used);
        if (used != s.size() || i == 0) return false;
        if (i < 0) i = count + i + 1;  // relative to the end
        if (i < 1 || i > count) return false;
        out = i;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::shared_ptr<Mesh> ReadObj(const std::string& text, std::string& error) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec3> outV, outN;
    std::vector<Vec2> outT;
    std::map<Corner, uint32_t> corners;
    std::vector<std::vector<uint32_t>> subMeshes(1);
    std::map<std::string, size_t> materialSlot;
    size_t current = 0;
    bool anyMaterial = false, anyNormal = true;

    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return nullptr;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        if (!(ls >> tag) || tag[0] == '#') continue;
        if (tag == "v" || tag == "vn") {
            Vec3 p;
            if (!(ls >> p.x >> p.y >> p.z)) return fail("expected three numbers after \"" + tag + "\"");
            // Normals are mirrored as well, or they would not match the mirrored surface.
            p.x = -p.x;
            (tag == "v" ? positions : normals).push_back(p);
        } else if (tag == "vt") {
            Vec2 t;
            if (!(ls >> t.x >> t.y)) return fail("expected two numbers after \"vt\"");
            uvs.push_back(t);
        } else if (tag == "usemtl") {
            std::string name;
            ls >> name;
            // The first material takes over sub-mesh 0 if no face has used it yet, which avoids an
            // empty slot. Faces before any usemtl keep slot 0 to themselves.
            if (!anyMaterial && subMeshes[0].empty()) {
                materialSlot[name] = 0;
                current = 0;
            } else if (auto it = materialSlot.find(name); it != materialSlot.end()) {
                current = it->second;
            } else {
                subMeshes.emplace_back();
                current = subMeshes.size() - 1;
                materialSlot[name] = current;
            }
            anyMaterial = true;
        } else if (tag == "f") {
            std::vector<uint32_t> face;
            std::string word;
            while (ls >> word) {
                Corner c;
                // "7//3" splits into "7", "" and "3": position 7, no UV, normal 3.
                std::string parts[3];
                int part = 0;
                for (char ch : word) {
                    if (ch == '/') {
                        if (++part > 2) return fail("bad face corner \"" + word + "\"");
                    } else {
                        parts[part] += ch;
                    }
                }
                if (!ParseIndex(parts[0], int(positions.size()), c.v) || c.v == 0 ||
                    !ParseIndex(parts[1], int(uvs.size()), c.t) ||
                    !ParseIndex(parts[2], int(normals.size()), c.n))
                    return fail("face corner \"" + word + "\" names a missing vertex, UV or normal");
                if (c.n == 0) anyNormal = false;
                auto [it, added] = corners.try_emplace(c, uint32_t(outV.size()));
                if (added) {
                    outV.push_back(positions[size_t(c.v - 1)]);
                    outT.push_back(c.t ? uvs[size_t(c.t - 1)] : Vec2(0));
                    outN.push_back(c.n ? normals[size_t(c.n - 1)] : Vec3(0));
                }
                face.push_back(it->second);
            }
            // Corners a b c d come out as triangles a c b and a d c.
            if (face.size() < 3) return fail("a face needs at least three corners");
            // Fan, with the order reversed by the mirror.
            for (size_t i = 1; i + 1 < face.size(); ++i)
                subMeshes[current].insert(subMeshes[current].end(), {face[0], face[i + 1], face[i]});
        }
        // Other statements (o, g, s, mtllib) do not change the geometry.
    }
    if (outV.empty()) {
        error = "no faces";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(outV));
    mesh->SetUv(std::move(outT));
    for (size_t s = 0; s < subMeshes.size(); ++s) mesh->SetTriangles(std::move(subMeshes[s]), int(s));
    // One corner without a normal is enough to have them all recalculated; otherwise its vertex
    // would keep a zero normal.
    if (anyNormal)
        mesh->SetNormals(std::move(outN));
    else
        mesh->RecalculateNormals();
    return mesh;
}

}  // namespace vantage
