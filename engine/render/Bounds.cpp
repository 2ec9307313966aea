/*
 * Grows, tests and transforms axis-aligned boxes kept as two corners. A default box is the point
 * at the origin, so encapsulating into it keeps the origin inside.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace vantage {

void Bounds::Encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
}

// The amount is added to the whole size: 2 moves each face out by 1.
void Bounds::Expand(float amount) {
    min -= Vec3(amount * 0.5f);
    max += Vec3(amount * 0.5f);
}

bool Bounds::Contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Arvo's method: the new extents are the absolute rotation-scale matrix times the old ones.
    const Vec3 c = Vec3(m * Vec4(Center(), 1.0f));
    // Half extents (1, 2, 3) turned 90 degrees about Z become (2, 1, 3).
    const Vec3 e = Extents();
    Vec3 ne(0);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) ne[row] += std::fabs(m[col][row]) * e[col];
    return {c - ne, c + ne};
}

}  // namespace vantage
