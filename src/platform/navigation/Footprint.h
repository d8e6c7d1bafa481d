#pragma once

#include <array>
#include <optional>

#include "platform/core/Math.h"

namespace platform {

class NavObstacle;

/// The rectangle that an obstacle covers, seen from above. Heights play no part, and pass through unchanged.
class Footprint {
public:
    explicit Footprint(const NavObstacle& obstacle);

    /// Where the centre of an agent of that radius cannot be.
    Footprint Widened(float radius) const;

    /// A point on the edge is outside.
    bool Contains(Vec3 point) const;
    /// The share of the straight way at which it enters, if it does.
    std::optional<float> Entry(Vec3 from, Vec3 to) const;
    /// The corner to make for, to get round with the smaller turn.
    Vec3 CornerToRound(Vec3 from, Vec3 to) const;
    /// The points of the four sides that are nearest to a point inside, the nearest first.
    std::array<Vec3, 4> Exits(Vec3 inside) const;

private:
    Vec2 ToLocal(Vec3 point) const;
    Vec3 ToWorld(Vec2 local, float height) const;

    Vec3 center;
    Vec3 forward; ///< Level, of length 1.
    Vec2 half;
};

} // namespace platform
