// Ways across the mesh. Its making is in NavMeshBake.cpp.

#include "platform/navigation/NavMesh.h"

#include <utility>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Failure.h"

namespace platform {
namespace {

constexpr int kMostSearchNodes = 1024;
// A way across more polygons than this, or with more corners than kMostCorners, is cut short.
constexpr int kMostPolygons = 128;
constexpr int kMostCorners = 16;

const dtQueryFilter kAnyPolygon;

} // namespace

NavMesh::NavMesh(unsigned char* tile, int tileSize)
    : polygons(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    // The flag hands the tile to Detour, which frees it with its own allocator, so the tile must
    // come from there.
    if (dtStatusFailed(polygons->init(tile, tileSize, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query->init(polygons.get(), kMostSearchNodes))) {
        Fail("the navigation mesh could not be set up");
    }
}

// Defined here because the header only declares the Detour classes, and deleting them needs their
// full types.
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Locate(Vec3 point, float reach) const {
    const Vec3 extent(reach);
    NavPoint found{};
    query->findNearestPoly(&point.x, &extent.x, &kAnyPolygon, &found.polygon, &found.position.x);
    // Detour searches a box, whose corners lie farther off than `reach`, so the distance is
    // checked as well. Polygon 0 means that none was found.
    if (found.polygon == 0 || glm::distance(point, found.position) > reach) return std::nullopt;
    return found;
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point) const {
    // Detour visits every tile's place within the reach, so that must stay about as small as the mesh.
    const dtMeshHeader& tile = *std::as_const(*polygons).getTile(0)->header;
    const Vec3 low{tile.bmin[0], tile.bmin[1], tile.bmin[2]};
    const Vec3 high{tile.bmax[0], tile.bmax[1], tile.bmax[2]};
    // Once clamped into the mesh's bounds, no point of the mesh is farther away than their
    // diagonal.
    return Locate(glm::clamp(point, low, high), glm::distance(low, high));
}

void NavMesh::FindWay(const NavPoint& from, const NavPoint& to, std::vector<Vec3>& corners) const {
    // Polygons are convex, and a straight road is a single one.
    if (from.polygon == to.polygon) {
        // The straight line stays inside, so no search is needed.
        corners = {from.position, to.position};
        return;
    }
    dtPolyRef crossed[kMostPolygons];
    int crossedCount = 0;
    // If `to` cannot be reached, Detour leads to the polygon nearest to it, and the last corner is
    // then put on that polygon.
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &kAnyPolygon, crossed, &crossedCount,
                    kMostPolygons);
    float points[kMostCorners][3];
    int pointCount = 0;
    query->findStraightPath(&from.position.x, &to.position.x, crossed, crossedCount, points[0], nullptr, nullptr,
                            &pointCount, kMostCorners);
    corners = {from.position};
    // Point 0 is the start, which is already in the list.
    for (int i = 1; i < pointCount; ++i) corners.emplace_back(points[i][0], points[i][1], points[i][2]);
    // Callers are promised two corners, even if the search gave none beyond the start.
    if (corners.size() == 1) corners.push_back(from.position);
}

Vec3 NavMesh::Walk(const NavPoint& from, Vec3 to) const {
    dtPolyRef crossed[kMostPolygons];
    int crossedCount = 0;
    // Set beforehand, so that a failed call leaves the walker where it was.
    Vec3 end = from.position;
    query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &kAnyPolygon, &end.x, crossed, &crossedCount,
                            kMostPolygons);
    return end;
}

} // namespace platform
