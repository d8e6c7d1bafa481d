// From boxes to polygons, through Recast: voxels, then regions, outlines and a mesh.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/core/Failure.h"
#include "platform/navigation/NavMesh.h"

namespace platform {
namespace {

constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.1f;
/// Voxels round heights up. With the grid this far above the lowest top, that top is all but exact.
constexpr float kGridLift = 0.0005f;
constexpr float kSteepestDegrees = 45;
// Headroom and climb count in cells of 0.1, the margin in cells of 0.5: a headroom of 2, a climb
// of 0.4 and a margin of 0.5.
constexpr int kHeadroomCells = 20;
constexpr int kClimbCells = 4;
constexpr int kEdgeMarginCells = 1;
constexpr float kOutlineErrorCells = 1.3f;

/// Corner i of a box is on the positive side of x, y and z for its bits 0, 1 and 2.
constexpr int kBoxCornerCount = 8;
constexpr int kBoxTriangleCount = 12;
// The corners of each triangle are ordered so that its normal points out of the box. Recast tells
// a floor by its upward normal, so a reversed order would make undersides walkable instead of
// tops.
constexpr int kBoxTriangles[kBoxTriangleCount * 3] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                                      4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

// Recast's objects have their own free functions, so each pointer carries the one that fits.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) Fail("the navigation mesh could not be built");
}

Bounds GridAround(std::span<const Shape> boxes) {
    Bounds grid = boxes.front().WorldBounds();
    float lowestTop = grid.max.y;
    for (const Shape& box : boxes) {
        grid.Include(box.WorldBounds());
        lowestTop = std::min(lowestTop, box.WorldBounds().max.y);
    }
    // Places the bottom a whole number of cells below the lifted lowest top, with one to spare.
    // For a lowest bottom of 0 and a lowest top of 1.05, that is 12 cells below 1.0505, at
    // -0.1495. The top is then 11.995 cells up, which rounds to 12 and comes out at 1.0505.
    grid.min.y = lowestTop + kGridLift - (std::ceil((lowestTop - grid.min.y) / kCellHeight) + 1) * kCellHeight;
    // Leaves room for the highest top to be rounded up.
    grid.max.y += kCellHeight;
    return grid;
}

void Rasterise(rcContext& context, const Shape& box, rcHeightfield& field) {
    float corners[kBoxCornerCount][3];
    for (int i = 0; i < kBoxCornerCount; ++i) {
        // Maps each bit to -1 or 1: corner 5 has bits 0 and 2 set, which gives (1, -1, 1).
        const Vec3 side = Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) * 2.0f - 1.0f;
        const Vec3 corner = box.center + box.rotation * (side * box.halfCore);
        for (int axis = 0; axis < 3; ++axis) corners[i][axis] = corner[axis];
    }
    // Starts as not walkable, since Recast writes only to the triangles that are flat enough.
    unsigned char areas[kBoxTriangleCount] = {};
    rcMarkWalkableTriangles(&context, kSteepestDegrees, corners[0], kBoxCornerCount, kBoxTriangles, kBoxTriangleCount,
                            areas);
    Check(rcRasterizeTriangles(&context, corners[0], kBoxCornerCount, kBoxTriangles, areas, kBoxTriangleCount, field,
                               kClimbCells));
}

Owned<rcCompactHeightfield> FindFloor(rcContext& context, std::span<const Shape> boxes) {
    const Bounds grid = GridAround(boxes);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&grid.min.x, &grid.max.x, kCellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, width, depth, &grid.min.x, &grid.max.x, kCellSize, kCellHeight));
    for (const Shape& box : boxes) Rasterise(context, box, *solid);
    // Must wait until all boxes are in, because any of them may take the headroom above another.
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *solid);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *solid, *floor));
    // Keeps ways off the rim, and needs the neighbour links that the compact field has just built.
    Check(rcErodeWalkableArea(&context, kEdgeMarginCells, *floor));
    return floor;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& floor) {
    // This way of dividing the floor needs no distance field first. With a least area of 0, small
    // regions are kept.
    Check(rcBuildRegionsMonotone(&context, floor, 0, 0, 0));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, floor, kOutlineErrorCells, 0, *outlines));
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh stays empty, which Bake takes as nowhere to stand.
    if (outlines->nconts > 0) Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
    return mesh;
}

} // namespace

// Runs the whole chain and wraps its result for Detour. No boxes and no polygons both give null,
// while a step that fails goes through Check.
std::shared_ptr<NavMesh> NavMesh::Bake(std::span<const Shape> boxes) {
    if (boxes.empty()) return nullptr;
    rcContext context(false);
    // The floor is a temporary that lives until this statement ends, long enough for the tracing.
    const Owned<rcPolyMesh> mesh = TracePolygons(context, *FindFloor(context, boxes));
    if (mesh->npolys == 0) return nullptr;
    std::fill_n(mesh->flags, mesh->npolys, 1); // Detour passes over a polygon without flags.

    // The mesh's vertices are in whole cells, so the cell sizes and the lower bound must be the
    // ones it was built with to bring them back to world units.
    dtNavMeshCreateParams layout{.verts = mesh->verts,
                                 .vertCount = mesh->nverts,
                                 .polys = mesh->polys,
                                 .polyFlags = mesh->flags,
                                 .polyAreas = mesh->areas,
                                 .polyCount = mesh->npolys,
                                 .nvp = mesh->nvp,
                                 .walkableClimb = kClimbCells * kCellHeight,
                                 .cs = kCellSize,
                                 .ch = kCellHeight};
    std::copy_n(mesh->bmin, 3, layout.bmin);
    std::copy_n(mesh->bmax, 3, layout.bmax);
    unsigned char* tile = nullptr;
    int tileSize = 0;
    Check(dtCreateNavMeshData(&layout, &tile, &tileSize));
    // The new mesh takes over the tile, so it is not freed here.
    return std::make_shared<NavMesh>(tile, tileSize);
}

} // namespace platform
