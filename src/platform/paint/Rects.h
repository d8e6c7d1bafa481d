#pragma once

#include "platform/core/Math.h"

namespace platform {

/// The point at `share` of a rectangle, from (0, 0) at its lower left corner to (1, 1).
inline Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

/// Has a negative width or height where they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

inline bool IsEmpty(const Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

/// The upright rectangle round `area` of the x-y plane of `pose`.
inline Rect BoundsOf(const Mat4& pose, const Rect& area) {
    const Vec2 center = pose * Vec4(area.Center(), 0, 1);
    const Vec2 reach = (glm::abs(Vec2(pose[0]) * area.Size().x) + glm::abs(Vec2(pose[1]) * area.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

} // namespace platform
