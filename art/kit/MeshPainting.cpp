/*
 * Writes colours into vertices, either by position, by triangle centre or by cutting the mesh at a
 * plane first, which adds triangles. Painting replaces the colour that was there, while Occluded
 * darkens it, so shading belongs after painting. Occluded sees only the mesh it is called on, so
 * parts must be joined and in place before they can shade each other.
 */
#include <cmath>
#include <limits>
#include <map>

#include "kit/Mesh.h"
#include "kit/RayCaster.h"

namespace art {
namespace {

/// The share of the sky above a vertex that is hidden, with near things counting for more than far ones.
float Enclosure(const RayCaster& caster, const Vertex& vertex, const Occlusion& occlusion) {
    constexpr int kRays = 32;
    // Each ray turns about 137.5 degrees on from the last, so the rays do not line up in spokes.
    constexpr float kGoldenTurn = 0.381966f;
    constexpr float kClearance = 0.02f;
    const glm::quat frame = TurnBetween(kForward, vertex.normal);
    // Lifted off the surface so that rays do not hit the triangle they start from; with the
    // default reach the gap is 0.024.
    const Vec3 origin = vertex.position + vertex.normal * (kClearance * occlusion.reach);
    float hidden = 0;
    for (int i = 0; i < kRays; ++i) {
        const float spread = (i + 0.5f) / kRays;
        // The squares of the parts add up to 1, so this is a unit vector. The square roots crowd
        // rays round the normal, where a surface gathers most light.
        const Vec3 direction = frame * Vec3(OnCircle(i * kGoldenTurn) * std::sqrt(spread), std::sqrt(1 - spread));
        float distance = occlusion.reach;
        // The floor acts as a hit: from height 0.3, a ray falling 0.5 per unit meets it after 0.6.
        // A start below the floor gives 0, which counts as wholly hidden.
        if (occlusion.ground && direction.y < 0) distance = std::clamp(origin.y / -direction.y, 0.0f, distance);
        if (const auto hit = caster.Cast(origin, direction, distance)) distance = hit->distance;
        const float share = distance / occlusion.reach;
        // A hit at half the reach hides 0.75 of its ray, and a ray that meets nothing hides 0.
        hidden += 1 - share * share;
    }
    return hidden / kRays;
}

} // namespace

Mesh Mesh::Paint(Color color) const {
    return Edit([color](Vertex& vertex) { vertex.color = color; });
}

Mesh Mesh::Paint(const std::function<Color(Vec3)>& colorAt) const {
    return Edit([&colorAt](Vertex& vertex) { vertex.color = colorAt(vertex.position); });
}

Mesh Mesh::PaintFaces(const std::function<Color(Vec3)>& colorAt) const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        const Color color = colorAt(triangle.Center());
        for (Vertex& vertex : triangle.corners) vertex.color = color;
    }
    return result;
}

Mesh Mesh::PaintBeyond(Vec3 point, Vec3 direction, Color color) const {
    // The two cuts keep opposite sides of one plane, so the pieces meet without a gap.
    return Cut(point, direction) + Cut(point, -direction).Paint(color);
}

Mesh Mesh::PaintBand(Vec3 direction, float from, float to, Color color) const {
    const Vec3 axis = glm::normalize(direction);
    // With 1 and 2 as distances, the first piece ends at 1. The rest is split at 2, and the
    // reversed axis makes the side below 2 the painted one. Distances count from the origin.
    return Cut(axis * from, axis) + Cut(axis * from, -axis).PaintBeyond(axis * to, -axis, color);
}

Mesh Mesh::Gradient(Color from, Color to, Vec3 direction) const {
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle.corners) {
            low = std::min(low, glm::dot(vertex.position, direction));
            high = std::max(high, glm::dot(vertex.position, direction));
        }
    }
    // An empty mesh, or one that is flat along the direction, has no span to divide by.
    if (high <= low) return Paint(to);
    return Paint([&](Vec3 point) { return Mix(from, to, (glm::dot(point, direction) - low) / (high - low)); });
}

Mesh Mesh::Coat(Color color) const {
    // The blend spans the whole mesh, so coat parts before joining them if each should have its
    // own.
    return Gradient(Darker(color, 0.14f), Lighter(color, 0.1f));
}

Mesh Mesh::Stripes(Color first, Color second, int count) const {
    return PaintFaces([=](Vec3 point) {
        // Adding 1 gives 0.5 to 1.5 turns. Negative values would truncate towards 0 and merge the
        // two wedges beside angle 0. Only an even count alternates all the way round.
        const float turns = std::atan2(point.z, point.x) / kTau + 1;
        return static_cast<int>(turns * count) % 2 == 0 ? first : second;
    });
}

Mesh Mesh::Glow() const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) triangle.glows = true;
    return result;
}

Mesh Mesh::Occluded(const Occlusion& occlusion) const {
    const RayCaster caster(*this);
    // Corners with equal position and normal share one result, which saves casting their rays
    // again. The normal is in the key because the faces at a hard edge look out on different
    // surroundings.
    std::map<std::array<float, 6>, float> known;
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        if (triangle.glows) continue;
        for (Vertex& vertex : triangle.corners) {
            const Vec3 at = vertex.position;
            const Vec3 normal = vertex.normal;
            const auto [entry, isNew] = known.try_emplace({at.x, at.y, at.z, normal.x, normal.y, normal.z});
            if (isNew) entry->second = Enclosure(caster, vertex, occlusion);
            vertex.color = Darker(vertex.color, entry->second * occlusion.strength);
        }
    }
    return result;
}

} // namespace art
