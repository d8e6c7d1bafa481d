#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// A point of the mesh, with the polygon that holds it.
struct NavPoint {
    uint32_t polygon;
    Vec3 position;
};

/// The walkable tops of a set of boxes, and the ways across them.
class NavMesh {
public:
    /// Null when the boxes leave nowhere to stand.
    static std::shared_ptr<NavMesh> Bake(std::span<const Shape> boxes);

    /// Takes over a tile that Detour has laid out.
    NavMesh(unsigned char* tile, int tileSize);
    ~NavMesh();

    /// The nearest point of the mesh, if there is one within `reach`.
    std::optional<NavPoint> Locate(Vec3 point, float reach) const;
    /// The same, however far off `point` is.
    std::optional<NavPoint> Nearest(Vec3 point) const;
    /// Sets `corners` to the shortest way, of two at least, which ends as near to `to` as can be reached.
    void FindWay(const NavPoint& from, const NavPoint& to, std::vector<Vec3>& corners) const;
    /// Where a short, straight walk ends: at `to`, unless an edge is in the way.
    Vec3 Walk(const NavPoint& from, Vec3 to) const;

    dtNavMesh& Polygons() const { return *polygons; }
    dtNavMeshQuery& Query() const { return *query; }

private:
    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace platform
