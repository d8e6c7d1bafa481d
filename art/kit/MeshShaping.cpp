/*
 * Bends, cuts, filters and re-shades meshes, and lays one on another. Deform and Onto move
 * existing vertices and add none, so a coarse mesh bends coarsely, while Cut makes new vertices by
 * blending the ends of an edge. Deform carries the stored normals along; Smooth ignores them and
 * works them out again from the triangles, so it replaces whatever normals earlier steps left.
 */
#include <cmath>
#include <map>

#include "kit/Mesh.h"
#include "kit/RayCaster.h"

namespace art {
namespace {

/// Points closer than this count as one.
constexpr float kTolerance = 1e-3f;

std::array<long, 3> Cell(Vec3 point) {
    return {std::lround(point.x / kTolerance), std::lround(point.y / kTolerance), std::lround(point.z / kTolerance)};
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    // A joint is an index and cannot be blended, so the new vertex takes that of `a`.
    return {glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t)),
            Mix(a.color, b.color, t), a.joint};
}

float CornerAngle(const Triangle& triangle, int corner) {
    const Vec3 apex = triangle.corners[corner].position;
    const Vec3 next = triangle.corners[(corner + 1) % 3].position - apex;
    const Vec3 previous = triangle.corners[(corner + 2) % 3].position - apex;
    // This form needs no unit vectors and stays accurate for very thin and very flat corners.
    return std::atan2(glm::length(glm::cross(next, previous)), glm::dot(next, previous));
}

} // namespace

Mesh Mesh::Deform(const std::function<Vec3(Vec3)>& move) const {
    constexpr float kStep = 0.01f;
    return Edit([&move](Vertex& vertex) {
        const glm::quat frame = TurnBetween(kForward, vertex.normal);
        const Vec3 moved = move(vertex.position);
        // Two points a small step away along the surface are moved as well, and the cross product
        // of the moved steps is the new normal. So `move` runs three times per corner and must
        // also work just off the mesh.
        const Vec3 across = move(vertex.position + frame * kRight * kStep) - moved;
        const Vec3 along = move(vertex.position + frame * kUp * kStep) - moved;
        const Vec3 normal = glm::cross(across, along);
        // Where `move` collapses the surface there is no new direction, and the old normal stays.
        if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
        vertex.position = moved;
    });
}

Mesh Mesh::Taper(float topScale) const {
    const Bounds bounds = Extent();
    return Deform([&](Vec3 point) {
        // The scale runs from 1 at the bottom to topScale at the top: 0.5 gives 0.75 halfway up.
        // It works about the y axis, not the mesh's middle, and the mesh must have some height.
        const float scale = 1 + (topScale - 1) * (point.y - bounds.low.y) / (bounds.high.y - bounds.low.y);
        return point * Vec3(scale, 1, scale);
    });
}

Mesh Mesh::Cut(Vec3 point, Vec3 direction) const {
    const auto beyond = [&](const Vertex& vertex) {
        const float distance = glm::dot(vertex.position - point, glm::normalize(direction));
        // Snapping to 0 treats a corner on the plane as kept and stops its edges from yielding
        // slivers.
        return std::abs(distance) < kTolerance ? 0 : distance;
    };
    Mesh result;
    for (const Triangle& triangle : triangles) {
        std::vector<Vertex> kept;
        for (int i = 0; i < 3; ++i) {
            const Vertex& a = triangle.corners[i];
            const Vertex& b = triangle.corners[(i + 1) % 3];
            if (beyond(a) <= 0) kept.push_back(a);
            // Only edges with ends strictly on opposite sides are split: distances -1 and 3 give t
            // = 0.25.
            if (beyond(a) * beyond(b) < 0) kept.push_back(Between(a, b, beyond(a) / (beyond(a) - beyond(b))));
        }
        // One corner beyond leaves four points and so two triangles; two beyond leave one. Fanning
        // from the first point keeps the winding.
        for (size_t i = 2; i < kept.size(); ++i) {
            result.triangles.push_back({{kept[0], kept[i - 1], kept[i]}, triangle.glows});
        }
    }
    return result;
}

Mesh Mesh::Without(const std::function<bool(const Triangle&)>& unwanted) const {
    Mesh result = *this;
    std::erase_if(result.triangles, unwanted);
    return result;
}

Mesh Mesh::WithoutFacing(Vec3 direction) const {
    // The cosine of about 18 degrees.
    constexpr float kSquarely = 0.95f;
    return Without([direction](const Triangle& triangle) {
        return glm::dot(glm::normalize(triangle.AreaNormal()), glm::normalize(direction)) > kSquarely;
    });
}

Mesh Mesh::Smooth(float creaseDegrees) const {
    struct Share {
        Vec3 normal;
        float weight;
    };
    // A triangle without area has no direction, and normalizing it would spoil the sums at its
    // corners.
    Mesh result = Without([](const Triangle& triangle) { return glm::length(triangle.AreaNormal()) == 0; });
    std::map<std::array<long, 3>, std::vector<Share>> sharesAt;
    for (const Triangle& triangle : result.triangles) {
        for (int i = 0; i < 3; ++i) {
            // Weighting by angle keeps the result independent of how a face is split: two 45
            // degree corners count as much as one of 90.
            sharesAt[Cell(triangle.corners[i].position)].push_back(
                {glm::normalize(triangle.AreaNormal()), CornerAngle(triangle, i)});
        }
    }
    // The tolerance lets level neighbours still agree at a crease of 0 despite rounding.
    const float leastAgreement = std::cos(glm::radians(creaseDegrees)) - kTolerance;
    for (Triangle& triangle : result.triangles) {
        const Vec3 own = glm::normalize(triangle.AreaNormal());
        for (Vertex& vertex : triangle.corners) {
            Vec3 sum;
            for (const auto& [normal, weight] : sharesAt[Cell(vertex.position)]) {
                // Each triangle compares neighbours with its own direction, so corners at one
                // point can get different normals. At 50 degrees, a cube's faces do not mix.
                if (glm::dot(normal, own) >= leastAgreement) sum += normal * weight;
            }
            vertex.normal = glm::length(sum) > kTolerance ? glm::normalize(sum) : own;
        }
    }
    return result;
}

Mesh Mesh::Onto(const Mesh& surface, float lift) const {
    const RayCaster caster(surface);
    const Bounds bounds = surface.Extent();
    // Rays start in front of the whole surface and run back to its rearmost point, so they meet
    // the front first.
    const float start = bounds.high.z + 1;
    return Edit([&](Vertex& vertex) {
        const auto hit = caster.Cast({vertex.position.x, vertex.position.y, start}, -kForward, start - bounds.low.z);
        // Vertices with no surface behind them stay where they are.
        if (!hit) return;
        // The hit lies at start minus distance. Adding it to z, rather than replacing z, keeps the
        // shape's own relief.
        vertex.position.z += start - hit->distance + lift;
        vertex.normal = glm::normalize(TurnBetween(kForward, hit->normal) * vertex.normal);
    });
}

} // namespace art
