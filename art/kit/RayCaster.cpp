/*
 * Finds the nearest front-facing hit of a ray by walking a tree of boxes over its own copy of the
 * mesh's triangles. The constructor reorders that copy through Split, which halves runs of
 * triangles and appends their boxes parent first. Cast then needs no stack: it steps to the next
 * entry to go into a box, or jumps to `next` to pass over it.
 */
#include "kit/RayCaster.h"

#include <algorithm>

namespace art {
namespace {

constexpr size_t kLeafSize = 4;
/// Triangles and boxes are grown by this, so that no ray slips through a shared edge.
constexpr float kOverlap = 1e-4f;

// Takes the latest entry and earliest exit over the three axes; the box is met if entry is not
// after exit. The 0 rules out boxes behind the origin.
bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 toLow = (bounds.low - origin) * inverseDirection;
    const Vec3 toHigh = (bounds.high - origin) * inverseDirection;
    const Vec3 enter = glm::min(toLow, toHigh);
    const Vec3 leave = glm::max(toLow, toHigh);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, reach});
}

std::optional<RayCaster::Hit> Meet(const Triangle& triangle, Vec3 origin, Vec3 direction) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 toB = b.position - a.position;
    const Vec3 toC = c.position - a.position;
    const Vec3 sideways = glm::cross(direction, toC);
    const float facing = glm::dot(toB, sideways);
    // Positive only when the ray runs against the front face, so this also keeps 0 out of the
    // divisions below.
    if (facing <= 0) return {};
    const Vec3 offset = origin - a.position;
    const Vec3 upwards = glm::cross(offset, toB);
    const float u = glm::dot(offset, sideways) / facing;
    const float v = glm::dot(direction, upwards) / facing;
    const float distance = glm::dot(toC, upwards) / facing;
    if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap || distance < 0) return {};
    // The blend is not normalised, so it can be shorter than 1 where corner normals differ.
    return RayCaster::Hit{distance, a.normal * (1 - u - v) + b.normal * u + c.normal * v};
}

} // namespace

RayCaster::RayCaster(const Mesh& mesh) : triangles(mesh.triangles) {
    if (!triangles.empty()) Split(0, triangles.size());
}

void RayCaster::Split(size_t first, size_t count) {
    const auto begin = triangles.begin() + first;
    const auto [low, high] = Mesh{{begin, begin + count}}.Extent();
    // An index, because the recursive calls grow `branches` and may move its entries.
    const size_t index = branches.size();
    branches.push_back({{low - kOverlap, high + kOverlap}, first, count});
    if (count > kLeafSize) {
        const Vec3 size = high - low;
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        const size_t half = count / 2;
        std::nth_element(begin, begin + half, begin + count,
                         [axis](const Triangle& a, const Triangle& b) { return a.Center()[axis] < b.Center()[axis]; });
        Split(first, half);
        Split(first + half, count - half);
    }
    // Ten triangles split 5 and 5, then 2 and 3 each, giving entries 0 to 6; entry 1 gets next 4
    // and the root 7, which ends the walk.
    branches[index].next = branches.size();
}

std::optional<RayCaster::Hit> RayCaster::Cast(Vec3 origin, Vec3 direction, float reach) const {
    const Vec3 inverseDirection = 1.0f / direction;
    std::optional<Hit> nearest;
    for (size_t index = 0; index < branches.size();) {
        const Branch& branch = branches[index];
        if (!Crosses(branch.bounds, origin, inverseDirection, reach)) {
            index = branch.next;
            continue;
        }
        ++index;
        if (branch.count > kLeafSize) continue;
        for (size_t i = branch.first; i < branch.first + branch.count; ++i) {
            const auto hit = Meet(triangles[i], origin, direction);
            if (!hit || hit->distance >= reach) continue;
            nearest = hit;
            // Shrinking the reach lets later boxes beyond this hit be skipped.
            reach = hit->distance;
        }
    }
    return nearest;
}

} // namespace art
