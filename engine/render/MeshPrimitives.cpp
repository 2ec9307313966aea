/*
 * Builds the built-in meshes out of flat faces, surfaces turned about Y, disc caps and one grid.
 * Each shape function fills a local Builder, to which several pieces can be added in turn, and
 * ends with Finish, which hands the arrays to a new Mesh. Front faces are wound clockwise, so each
 * piece orders its corners by the side it is seen from. The lookup by name sits on top and calls
 * the shapes with their default arguments.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>

namespace vantage::primitives {

namespace {

constexpr float kPi = 3.14159265358979f;

// The three vertex arrays stay equally long because Add appends to all of them at once; indices
// count into that shared numbering. Finish moves the arrays out, so one builder makes one mesh.
struct Builder {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> indices;

    uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return uint32_t(positions.size() - 1);
    }
    /// Clockwise seen from the front: bottom-left, top-left, top-right, bottom-right.
    void Quad(uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
        indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
    }
    /// A flat face with outward normal `n` and "up" `v` as seen from outside.
    void Face(const Vec3& centre, const Vec3& n, const Vec3& v, float halfWidth, float halfHeight) {
        // n and v must be unit vectors at right angles, or the half sizes no longer hold. For n =
        // (0, 0, -1) and v = (0, 1, 0), u is (1, 0, 0).
        const Vec3 u = glm::cross(n, v);  // "right" seen from outside, in our left-handed axes
        const Vec3 du = u * halfWidth, dv = v * halfHeight;
        const uint32_t bl = Add(centre - du - dv, n, {0, 0});
        const uint32_t tl = Add(centre - du + dv, n, {0, 1});
        const uint32_t tr = Add(centre + du + dv, n, {1, 1});
        const uint32_t br = Add(centre + du - dv, n, {1, 0});
        Quad(bl, tl, tr, br);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->SetVertices(std::move(positions));
        m->SetNormals(std::move(normals));
        m->SetUv(std::move(uv));
        m->SetTriangles(std::move(indices), 0);
        return m;
    }
};

/// One ring of a surface of revolution about Y: its height, radius and the normal's radial and
/// vertical parts.
struct Ring {
    // Only the ratio of the two normal parts counts, since Lathe normalises the result.
    float y, radius, normalRadial, normalY;
};

/// Rings from top to bottom; each ring is `segments` + 1 vertices (the seam is doubled for UVs).
void Lathe(Builder& b, const std::vector<Ring>& rings, int segments) {
    // Numbering starts after whatever the builder already holds. At least two rings and one
    // segment are needed, as the UVs divide by rings.size() - 1 and by segments.
    const uint32_t first = uint32_t(b.positions.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        const Ring& r = rings[i];
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2 * kPi * float(j) / float(segments);
            const float c = std::cos(phi), s = std::sin(phi);
            b.Add({r.radius * c, r.y, r.radius * s}, math::SafeNormalize({r.normalRadial * c, r.normalY, r.normalRadial * s}),
                  {float(j) / float(segments), 1.0f - float(i) / float(rings.size() - 1)});
        }
    }
    // Vertices per ring, seam included. With 16 segments the stride is 17, so in a fresh builder
    // ring 1, column 2 gives tl 19, tr 20, bl 36 and br 37.
    const uint32_t stride = uint32_t(segments) + 1;
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t j = 0; j < uint32_t(segments); ++j) {
            // Seen from outside, rows go down and columns go right.
            const uint32_t tl = first + i * stride + j, tr = tl + 1;
            const uint32_t bl = tl + stride, br = bl + 1;
            b.Quad(bl, tl, tr, br);
        }
}

// Adds a rim of its own instead of sharing Lathe's: the positions match, but the normals point
// along Y, which keeps the edge hard in the lighting, and the UVs lay the disc out as a circle.
void Cap(Builder& b, float y, float radius, int segments, bool top) {
    const Vec3 n(0, top ? 1.0f : -1.0f, 0);
    const uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = uint32_t(b.positions.size());
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2 * kPi * float(j) / float(segments);
        const float c = std::cos(phi), s = std::sin(phi);
        b.Add({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    // Seen from below the same ring runs clockwise, so the bottom keeps the ring's order and the
    // top swaps it.
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
        // The ring runs counter-clockwise seen from above.
        if (top)
            b.indices.insert(b.indices.end(), {centre, first + j + 1, first + j});
        else
            b.indices.insert(b.indices.end(), {centre, first + j, first + j + 1});
    }
}

// theta is the angle from +Y: 0 to 90 degrees for the top half, 90 to 180 for the bottom, so both
// lists run downwards as Lathe expects. With radius 0.5 and yOffset 0.5 the top goes from height
// 1, radius 0 to height 0.5, radius 0.5.
std::vector<Ring> HemisphereRings(float radius, float yOffset, int rings, bool top) {
    std::vector<Ring> out;
    for (int i = 0; i <= rings; ++i) {
        const float t = float(i) / float(rings);
        const float theta = top ? t * kPi * 0.5f : kPi * 0.5f + t * kPi * 0.5f;
        out.push_back({yOffset + radius * std::cos(theta), radius * std::sin(theta), std::sin(theta),
                       std::cos(theta)});
    }
    return out;
}

}  // namespace

// Each face has four vertices of its own, 24 in all, because a shared corner could hold only one
// of its three normals. Top and bottom take Z or -Z as "up", since Y lies along their normal and
// the cross product would be zero.
std::shared_ptr<Mesh> Box() {
    Builder b;
    const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    b.Face(X * 0.5f, X, Y, 0.5f, 0.5f);
    b.Face(-X * 0.5f, -X, Y, 0.5f, 0.5f);
    b.Face(Y * 0.5f, Y, Z, 0.5f, 0.5f);
    b.Face(-Y * 0.5f, -Y, -Z, 0.5f, 0.5f);
    b.Face(Z * 0.5f, Z, Y, 0.5f, 0.5f);
    b.Face(-Z * 0.5f, -Z, Y, 0.5f, 0.5f);
    return b.Finish("Box");
}

// The pole rings shrink to a point, so one triangle of each quad there has practically no area.
// Every pole vertex still has its own u.
std::shared_ptr<Mesh> Sphere(int segments, int rings) {
    Builder b;
    std::vector<Ring> r;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * float(i) / float(rings);
        r.push_back({0.5f * std::cos(theta), 0.5f * std::sin(theta), std::sin(theta), std::cos(theta)});
    }
    Lathe(b, r, segments);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Capsule(int segments, int ringsPerCap) {
    Builder b;
    // The two hemispheres share no ring: the band between their equators is the cylinder.
    std::vector<Ring> r = HemisphereRings(0.5f, 0.5f, ringsPerCap, true);
    // With 5 rings per cap, ring 5 (y 0.5) and ring 6 (y -0.5) both have radius 0.5 and a level
    // normal, which makes the wall straight. v follows the ring number, not the height, so the
    // wall gets 1/11 of the texture.
    std::vector<Ring> bottom = HemisphereRings(0.5f, -0.5f, ringsPerCap, false);
    r.insert(r.end(), bottom.begin(), bottom.end());
    Lathe(b, r, segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Cylinder(int segments) {
    Builder b;
    Lathe(b, {{1, 0.5f, 1, 0}, {-1, 0.5f, 1, 0}}, segments);
    Cap(b, 1, 0.5f, segments, true);
    Cap(b, -1, 0.5f, segments, false);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Plane(int cells) {
    Builder b;
    // Fewer than one cell counts as one, which also keeps the divisions below away from zero. Ten
    // cells give 11 × 11 = 121 vertices and 200 triangles.
    const int n = std::max(1, cells);
    const Vec3 up(0, 1, 0);
    for (int i = 0; i <= n; ++i)      // along -Z (rows go "down" seen from above)
        for (int j = 0; j <= n; ++j)  // along +X
            b.Add({-5.0f + 10.0f * float(j) / float(n), 0, 5.0f - 10.0f * float(i) / float(n)}, up,
                  {float(j) / float(n), 1.0f - float(i) / float(n)});
    const uint32_t stride = uint32_t(n) + 1;
    for (uint32_t i = 0; i < uint32_t(n); ++i)
        for (uint32_t j = 0; j < uint32_t(n); ++j) {
            const uint32_t tl = i * stride + j, tr = tl + 1, bl = tl + stride, br = bl + 1;
            b.Quad(bl, tl, tr, br);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Quad() {
    Builder b;
    b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.5f);
    return b.Finish("Quad");
}

// Keep in step with Make: MeshLibrary::Clear goes by this list to decide which cached meshes stay.
const std::vector<std::string>& BuiltinNames() {
    static const std::vector<std::string> names{"Box", "Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    return names;
}

std::shared_ptr<Mesh> Make(const std::string& name) {
    if (name == "Box" || name == "Cube") return Box();
    if (name == "Sphere") return Sphere();
    if (name == "Capsule") return Capsule();
    if (name == "Cylinder") return Cylinder();
    if (name == "Plane") return Plane();
    if (name == "Quad") return Quad();
    return nullptr;
}

}  // namespace vantage::primitives
