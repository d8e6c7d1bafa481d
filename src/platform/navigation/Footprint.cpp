/*
 * Tells whether a level, turned rectangle holds a point or blocks a straight way, and how to get
 * round or out of it. Each query works in the rectangle's own axes, where the sides lie at plus
 * and minus `half`, and points it returns take the height of the point passed in.
 */
#include "platform/navigation/Footprint.h"

#include <glm/vector_relational.hpp>

#include "platform/navigation/NavObstacle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// The depth that still counts as the edge, so that an agent put there stays outside despite rounding.
constexpr float kEdgeDepth = 0.01f;

} // namespace

Footprint::Footprint(const NavObstacle& obstacle) {
    const SceneObject& object = obstacle.Object();
    // A mirrored object has a negative scale, but the half sizes must not be negative.
    const Vec3 size = glm::abs(obstacle.size * object.Scale());
    center = object.ToWorld(obstacle.center);
    // Without its height, the direction keeps only the turn about the vertical.
    forward = LookRotation(object.Forward() * Vec3(1, 0, 1)) * kForward;
    half = Vec2(size.x, size.z) * 0.5f;
}

Footprint Footprint::Widened(float radius) const {
    Footprint wider = *this;
    wider.half += radius;
    return wider;
}

bool Footprint::Contains(Vec3 point) const {
    return glm::all(glm::lessThan(glm::abs(ToLocal(point)), half - kEdgeDepth));
}

std::optional<float> Footprint::Entry(Vec3 from, Vec3 to) const {
    const Vec2 start = ToLocal(from);
    const Vec2 way = ToLocal(to) - start;
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float limit = half[axis] - kEdgeDepth;
        if (way[axis] == 0) {
            // The way runs along this pair of sides. It either misses the rectangle or is not
            // limited by this axis, and dividing by zero is avoided.
            if (std::abs(start[axis]) >= limit) return std::nullopt;
            continue;
        }
        const float farSide = std::copysign(limit, way[axis]);
        // The way is inside only while it is between both pairs of sides, hence the latest entry
        // and the earliest exit. With a limit of 1, a start of -3 and a way of 4, it enters at 0.5
        // and leaves at 1.
        enters = std::max(enters, (-farSide - start[axis]) / way[axis]);
        leaves = std::min(leaves, (farSide - start[axis]) / way[axis]);
    }
    return enters < leaves ? std::optional(enters) : std::nullopt;
}

Vec3 Footprint::CornerToRound(Vec3 from, Vec3 to) const {
    const Vec2 start = ToLocal(from);
    const Vec2 way = ToLocal(to) - start;
    const auto turnTo = [&](Vec2 corner) {
        // The signed angle from the way to the corner, positive to the left.
        const Vec2 there = corner - start;
        return std::atan2(way.x * there.y - way.y * there.x, glm::dot(way, there));
    };
    const std::array corners{half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)};
    const auto [rightmost, leftmost] = std::ranges::minmax(corners, {}, turnTo);
    // With extremes of -20 and 35 degrees, the right corner wins, as 20 is the smaller turn.
    return ToWorld(-turnTo(rightmost) < turnTo(leftmost) ? rightmost : leftmost, from.y);
}

std::array<Vec3, 4> Footprint::Exits(Vec3 inside) const {
    const Vec2 local = ToLocal(inside);
    std::array exits{ToWorld({half.x, local.y}, inside.y), ToWorld({-half.x, local.y}, inside.y),
                     ToWorld({local.x, half.y}, inside.y), ToWorld({local.x, -half.y}, inside.y)};
    std::ranges::sort(exits, {}, [inside](Vec3 exit) { return glm::distance(exit, inside); });
    return exits;
}

Vec2 Footprint::ToLocal(Vec3 point) const {
    return {glm::dot(point - center, glm::cross(kUp, forward)), glm::dot(point - center, forward)};
}

Vec3 Footprint::ToWorld(Vec2 local, float height) const {
    const Vec3 point = center + glm::cross(kUp, forward) * local.x + forward * local.y;
    return {point.x, height, point.z};
}

} // namespace platform
