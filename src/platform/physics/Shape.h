#pragma once
// The geometry behind every collider, in world space.

#include <optional>

#include "platform/core/Math.h"

namespace platform {

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// All that the box passes through when it moves by `motion`.
    Bounds Swept(Vec3 motion) const { return Joined({min + motion, max + motion}); }
};

/// Everything within `radius` of a core box. A sphere's core is a point, a capsule's a line, and a box has no radius.
struct Shape {
    Vec3 center;
    Quat rotation;
    Vec3 halfCore;
    float radius = 0;

    Bounds WorldBounds() const;
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
};

struct Touch {
    float fraction; ///< Of the motion, 0 to 1.
    Vec3 point;     ///< On the shape that stands still.
};

/// Where `mover` first touches `still` as it moves by `motion`, which may be zero. Shapes that overlap touch at once.
std::optional<Touch> FirstTouch(Shape mover, Vec3 motion, Shape still);

} // namespace platform
