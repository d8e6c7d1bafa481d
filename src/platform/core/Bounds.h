#pragma once

#include <limits>

#include "platform/core/Math.h"

namespace platform {

/// A box along the axes; empty until it has taken in a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }
    bool Overlaps(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once `matrix` has moved it.
    Bounds Moved(const Mat4& matrix) const;
    /// The box around all that this one passes through as it moves by `motion`.
    Bounds Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

} // namespace platform
