/*
 * Grows boxes and moves them by matrices; an empty box has its min above its max, so the first
 * point taken in becomes both corners.
 */
#include "platform/core/Bounds.h"

namespace platform {

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Moved(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 half;
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * HalfSize()[axis];
    return {center - half, center + half};
}

} // namespace platform
