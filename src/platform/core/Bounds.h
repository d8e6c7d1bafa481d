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
        // Without branches, which in a crowd cannot be predicted.
        const Vec3 gap = glm::max(min - other.max, other.min - max);
        return glm::max(glm::max(gap.x, gap.y), gap.z) <= 0;
    }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once `matrix` has moved it.
    Bounds Moved(const Mat4& matrix) const;
    /// The box around all that this one passes through as it moves by `motion`.
    Bounds Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

} // namespace platform
