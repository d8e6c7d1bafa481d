#pragma once

#include <vector>

#include "platform/navigation/Footprint.h"
#include "platform/navigation/NavMesh.h"

class dtCrowd;

namespace platform {

class NavAgent;

/// Moves the live agents over the live surface, each physics step. Every way is planned afresh on every step, which
/// on a road costs less than a queue of requests would; the crowd only takes velocities, and keeps the agents apart.
class Navigation {
public:
    Navigation();
    ~Navigation();

    /// Null takes every agent off the mesh.
    void SetMesh(std::shared_ptr<NavMesh> next);
    const NavMesh* Mesh() const { return mesh.get(); }

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle) { obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle) { std::erase(obstacles, &obstacle); }

private:
    void MakeCrowd();
    void Attach(NavAgent& agent);
    void Detach(NavAgent& agent);
    NavPoint PlaceOf(const NavAgent& agent) const;

    void Step();
    void Plan(NavAgent& agent);
    void Steer(NavAgent& agent);
    void PushOutOfObstacles(NavAgent& agent);

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd> crowd; ///< There whenever the mesh is.
    std::vector<NavAgent*> agents;  ///< Oldest first.
    std::vector<NavObstacle*> obstacles;
    std::vector<Footprint> footprints; ///< Of the obstacles, in this step.

    /// The destination looked up last. A pack chases one target, so the next is nearly always the same.
    std::optional<Vec3> lastDestination;
    std::optional<NavPoint> lastGoal;
};

} // namespace platform
