#pragma once
// The geometry behind every collider, in world space.

#include <optional>

#include "platform/core/Bounds.h"

namespace platform {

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
