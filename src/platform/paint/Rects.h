#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace platform {

/// The point at `share` of a rectangle, from (0, 0) at its lower left corner to (1, 1).
inline Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

/// Has a negative width or height where they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

/// The upright rectangle round `area` of the x-y plane of `pose`.
inline Rect BoundsOf(const Mat4& pose, const Rect& area) {
    const Vec2 center = pose * Vec4(area.Center(), 0, 1);
    const Vec2 reach = (glm::abs(Vec2(pose[0]) * area.Size().x) + glm::abs(Vec2(pose[1]) * area.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

/// The point of the x-y plane of `pose` that lies over `point`, whatever its z; none when the plane has no area.
inline std::optional<Vec2> PointOnPlane(const Mat4& pose, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(pose[0], pose[1]);
    if (area == 0) return {};
    const Vec2 offset = point - Vec2(pose[3]);
    return Vec2(cross(offset, pose[1]), cross(pose[0], offset)) / area;
}

} // namespace platform
