#pragma once

#include <functional>
#include <vector>

#include "kit/Kit.h"

namespace art::world {

/// Everything at the roadside repeats after this long.
inline constexpr float kSceneryLoopSeconds = 24;

/// A part of a prop that never stands still.
struct MovingPart {
    Mesh mesh; ///< At rest, in the prop's space.
    Vec3 pivot;
    std::function<NodePose(float phase)> poseAt; ///< `phase` runs from 0 to 1 in a loop of the scenery.

    /// The part of a prop that has been scaled, turned and then moved to `position`.
    MovingPart Placed(float scale, Vec3 degrees, Vec3 position) const;
};

/// A prop's shape: what stands, and what moves on it.
struct Contraption {
    Mesh frame;
    std::vector<MovingPart> parts;

    /// All of it, at rest.
    Mesh Whole() const;
};

/// Puts `mesh` at `hub`, where it makes `turns` about `axis` in a loop. It must look the same at the end of them.
MovingPart Turning(const Mesh& mesh, Vec3 hub, Vec3 axis, float turns);
/// Hangs `mesh` at `arm` from the hub of a wheel that makes `turns` about z. It stays upright.
MovingPart Riding(const Mesh& mesh, Vec3 hub, Vec3 arm, float turns);
/// Has `mesh` drift up and down in the air, and sway a little.
MovingPart Floating(const Mesh& mesh);

} // namespace art::world
