#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

struct NavPath {
    std::vector<Vec3> corners; ///< From the agent's position to the end of the way.
};

/// Walks its object over the NavSurface, apart from other agents. It faces where it goes, and faces its destination
/// once it has halted just inside its stopping distance. SetEnabled switches it on and off.
class NavAgent final : public Component {
public:
    float radius = 0.5f;
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120; ///< Degrees a second.
    float stoppingDistance = 0;
    bool isStopped = false; ///< Stands still, and keeps its destination for later.

    /// Switched on, and standing on a surface that is.
    bool IsOnMesh() const { return crowdIndex >= 0; }

    /// Cheap enough for every step. A point off the mesh stands for the nearest one that can be reached, and a point
    /// inside an obstacle for the place where the agent's way there meets it.
    void SetDestination(Vec3 point);
    /// Forgets the destination.
    void ResetPath();
    /// From SetDestination until the agents' next step, which plans the way.
    bool IsPathPending() const { return pathPending; }
    /// As of the agents' latest step; empty without a destination.
    const NavPath& Path() const { return path; }
    /// The length of Path().
    float RemainingDistance() const;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> destination;
    bool pathPending = false;
    NavPath path;
    int crowdIndex = -1;
    Vec3 placed; ///< Where navigation last saw or put the object; anywhere else, the game has moved it.
};

} // namespace platform
