/*
 * Finds where a ray first enters a box, sphere or capsule by solving the surface equations
 * directly. RayHitShape moves the ray into the shape's own frame, picks a solver by Bullet's shape
 * type, drops hits beyond the limit and turns the normal back to world axes. The pose is rigid and
 * the direction has unit length, so a local distance is also a world distance. Each solver returns
 * nothing when the origin lies inside the solid.
 */
#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantage::physics_detail {

namespace {

using Hit = std::optional<ShapeRayHit>;
// Compared with a squared length, so the part of the direction across the capsule's axis counts as
// zero below about 1e-6.
constexpr float kParallel = 1e-12f;

/// Entry into a sphere at `centre` (local space), or nothing; the origin is known to be outside.
Hit Sphere(const btVector3& o, const btVector3& d, const btVector3& centre, float r) {
    const btVector3 oc = o - centre;
    const float b = oc.dot(d);
    const float c = oc.length2() - r * r;
    // A negative c means the origin is nearer to the centre than the radius, so a ray starting
    // inside reports no hit.
    if (c < 0) return std::nullopt;
    // With a unit direction the quadratic's leading term is 1. From (0,0,-5) along +z at a unit
    // sphere on the origin, b is -5, c is 24 and disc is 1, so the entry is at t = 4.
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return ShapeRayHit{t, (oc + d * t) / r};
}

// Slab test: the ray is inside the box where its intervals between the three pairs of faces
// overlap, so the entry is the latest of the near crossings.
Hit Box(const btVector3& o, const btVector3& d, const btVector3& h) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero; it either misses
        // outright or the pair sets no limit.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (axis < 0 || enter < 0) return std::nullopt;  // inside, or behind the origin
    btVector3 n(0, 0, 0);
    // The face that was entered last looks back against the ray.
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return ShapeRayHit{enter, n};
}

Hit Capsule(const btVector3& o, const btVector3& d, int up, float r, float half) {
    // Inside: nearer than the radius to the core segment.
    btVector3 nearest(0, 0, 0);
    nearest[up] = std::clamp(o[up], -half, half);
    if ((o - nearest).length2() < r * r) return std::nullopt;
    Hit best;
    auto keep = [&](const Hit& h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    btVector3 oFlat = o, dFlat = d;
    oFlat[up] = 0;
    dFlat[up] = 0;
    const float a = dFlat.length2();
    if (a > kParallel) {
        const float b = oFlat.dot(dFlat);
        const float c = oFlat.length2() - r * r;
        // Discriminant for an endless cylinder around the axis. The flattened direction is shorter
        // than unit length, so a stays in the formula.
        const float disc = b * b - a * c;
        if (disc >= 0) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float along = o[up] + d[up] * t;
            if (t >= 0 && std::abs(along) <= half) keep(ShapeRayHit{t, (oFlat + dFlat * t) / r});
        }
    }
    btVector3 cap(0, 0, 0);
    cap[up] = half;
    // The caps are tested as whole spheres. Their inner halves lie within the capsule, so they
    // can't give an earlier entry than the true surface, and the nearest hit wins.
    keep(Sphere(o, d, cap, r));
    keep(Sphere(o, d, -cap, r));
    return best;
}

}  // namespace

std::optional<ShapeRayHit> RayHitShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                       const btVector3& unitDirection, float maxDistance) {
    const btTransform toLocal = pose.inverse();
    const btVector3 o = toLocal * origin;
    const btVector3 d = toLocal.getBasis() * unitDirection;
    Hit hit;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet stores box extents shrunk by the collision margin; this getter adds it back to
        // give the full size.
        hit = Box(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = Sphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& c = static_cast<const btCapsuleShape&>(shape);
        hit = Capsule(o, d, c.getUpAxis(), c.getRadius(), c.getHalfHeight());
        break;
    }
    default: return std::nullopt;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->normal = (pose.getBasis() * hit->normal).normalized();
    return hit;
}

}  // namespace vantage::physics_detail
