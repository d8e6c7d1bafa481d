/*
 * Builds meshes by three routes. Lathes, extrusions, tubes and rounded boxes lay out rings of
 * points that Loft joins with quads; flat faces are filled by Polygon, which cuts off one ear at a
 * time; Sheet samples a grid. Balls and rounded boxes set their normals from geometry, while most
 * other curved shapes leave them to Smooth and a crease angle. The order of points decides which
 * way a surface faces, so profiles run upwards on the outside and outlines are made anticlockwise
 * before use.
 */
#include "kit/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// No two faces can differ by more than 180 degrees, so no edge counts as a crease.
constexpr float kNoCrease = 180;

/// Joins each closed ring of points to the next. Seen from the later ring, the points run like x to y seen from +z.
Mesh Loft(const std::vector<Path>& rings) {
    Mesh mesh;
    for (size_t ring = 1; ring < rings.size(); ++ring) {
        const Path& from = rings[ring - 1];
        const Path& to = rings[ring];
        // Points are paired by index, so a ring needs at least as many points as the one before
        // it.
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            mesh.AddQuad(from[i], from[next], to[next], to[i]);
        }
    }
    return mesh;
}

Mesh Spin(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        // Rounding leaves tiny radii at the poles, such as the cosine of 90 degrees; snapping them
        // to 0 makes the pole's points coincide.
        const float radius = point.x < 1e-5f ? 0 : point.x;
        // The negated z makes the ring run anticlockwise seen from above, so a profile listed
        // upwards faces outwards.
        for (Vec2 round : Circle(radius, sides)) ring.push_back({round.x, point.y, -round.y});
    }
    return Loft(rings);
}

Mesh UnitBall(float fromDegrees, int sides, int rings) {
    return Spin(Arc({1, 1}, fromDegrees, 90, rings), sides).Edit([](Vertex& vertex) {
        // On a unit ball the position is itself the normal, which holds only before callers scale
        // it.
        vertex.normal = vertex.position;
    });
}

// Positive when b lies to the left of a.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Sums to twice the signed area: 2 for an anticlockwise unit square, -2 for a clockwise one.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

std::array<Vec2, 3> CornerAt(const Outline& outline, size_t i) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping below 0: for i 0 of 4
    // points, the one before is 3.
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

/// Whether a corner can be cut off an anticlockwise outline without covering any other.
bool IsEar(const Outline& outline, const std::array<Vec2, 3>& corner) {
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    // Straight corners pass as ears of no area. Points equal to a corner are skipped by value, so
    // repeated points do not block the cut.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const auto inwards = [](Vec2 edge) { return glm::normalize(Vec2(-edge.y, edge.x)); };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [a, b, c] = CornerAt(outline, i);
        const Vec2 first = inwards(b - a);
        const Vec2 second = inwards(c - b);
        // Moves the corner so that both its edges shift by `distance`. At a right angle the
        // divisor is 1; its floor of 0.3 holds the shift of a sharp corner to about 2.6 times the
        // distance. Neighbouring points must differ, or an edge has no direction.
        inset.push_back(b + (first + second) * distance / std::max(1 + glm::dot(first, second), kSharpestMitre));
    }
    return inset;
}

Path AtDepth(const Outline& outline, float z) {
    Path path = PathOf(outline);
    for (Vec3& point : path) point.z = z;
    return path;
}

float Spread(const std::vector<float>& values, float share) {
    const float place = share * (values.size() - 1);
    const size_t before = static_cast<size_t>(place);
    // For values 2, 4, 6 and share 0.25, place is 0.5 and the result 3. At share 1 the min stops a
    // read past the end, and a single value applies throughout.
    return glm::mix(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

} // namespace

Mesh Box(Vec3 size) {
    return Extrude(Rectangle({size.x, size.y}), size.z);
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    const Vec3 inner = glm::max(size / 2.0f - radius, 1e-3f);
    std::vector<Path> rings;
    for (float side : {-1.0f, 1.0f}) {
        // Gives -90 to 0 degrees for the back and 0 to 90 for the front, so the rings run from
        // back to front.
        for (Vec2 slope : Arc(Vec2(radius), 45 * side - 45, 45 * side + 45, steps)) {
            const float rim = slope.x < 1e-5f ? 0 : slope.x;
            const Outline ring = RoundedRectangle((Vec2(inner) + rim) * 2.0f, rim, steps);
            rings.push_back(AtDepth(ring, side * inner.z + slope.y));
        }
    }
    const Mesh lid = Polygon(Rectangle(Vec2(inner) * 2.0f)).Move({0, 0, inner.z + radius});
    return (Loft(rings) + lid + lid.Scale({1, 1, -1})).Edit([inner](Vertex& vertex) {
        // Points away from the nearest spot on the inner box: straight out on the flat faces and
        // fanned round the edges and corners.
        vertex.normal = glm::normalize(vertex.position - glm::clamp(vertex.position, -inner, inner));
    });
}

Mesh Sphere(float radius, int sides) {
    return Ellipsoid(Vec3(radius), sides);
}

Mesh Ellipsoid(Vec3 radii, int sides) {
    return UnitBall(-90, sides, std::max(sides / 2, 3)).Scale(radii);
}

Mesh Pillow(Vec3 radii, float squareness, int sides) {
    // Squareness 0 gives power 2, which leaves the ball unchanged; 1 gives 20, where a point on
    // the diagonal lands at about 0.95 on each axis instead of 0.58. The 0.9 keeps the divisor
    // above 0.
    const float power = 2 / (1 - 0.9f * squareness);
    const auto swell = [power](Vec3 point) {
        const Vec3 powers = glm::pow(glm::abs(point), Vec3(power));
        return point / std::pow(powers.x + powers.y + powers.z, 1 / power);
    };
    return Sphere(1, sides).Deform(swell).Scale(radii);
}

Mesh Dome(Vec3 radii, int sides) {
    return UnitBall(0, sides, std::max(sides / 4, 2)).Scale(radii);
}

Mesh Lathe(const Outline& profile, int sides, float creaseDegrees) {
    return Spin(profile, sides).Smooth(creaseDegrees);
}

Mesh BandedLathe(const std::vector<Band>& profile, int sides, float creaseDegrees) {
    Mesh mesh;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Band& from = profile[i - 1];
        const Band& to = profile[i];
        // Neighbouring bands are spun separately, so their shared ring exists twice, once in each
        // colour. The first band's own colour is never used.
        mesh += Spin({{from.radius, from.y}, {to.radius, to.y}}, sides).Paint(to.color);
    }
    return mesh.Smooth(creaseDegrees);
}

Mesh Cylinder(float radius, float height, int sides) {
    // The turn stands the depth along z upright. With 10 sides the walls meet at 36 degrees and
    // the rims at 90, so a crease of 80 rounds the walls and keeps the rims sharp.
    return Extrude(Circle(radius, sides), height).Rotate({-90, 0, 0}).Grounded().Smooth(80);
}

Mesh RoundedCylinder(float radius, float height, float bevel, int sides) {
    // The bevel meets wall and lid at 45 degrees, below the crease of 62, so it is shaded round.
    return Extrude(Circle(radius, sides), height, bevel).Rotate({-90, 0, 0}).Grounded().Smooth(62);
}

Mesh Cone(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {0, height}}, sides, 80);
}

Mesh Torus(float radius, float thickness, int sides, int crossSides) {
    // Both ends of the arc are the same point, which closes the cross-section.
    Outline profile = Arc(Vec2(thickness), 0, 360, crossSides);
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, sides, kNoCrease);
}

Mesh Polygon(const Outline& outline) {
    Outline rest = Anticlockwise(outline);
    Mesh mesh;
    while (rest.size() >= 3) {
        // The ear with the shortest cut goes first, which avoids slivers.
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < rest.size(); ++i) {
            const auto corner = CornerAt(rest, i);
            const float cut = glm::distance(corner[0], corner[2]);
            if (cut >= shortest || !IsEar(rest, corner)) continue;
            best = i;
            shortest = cut;
        }
        // If no ear was found, `best` is still 0 and that corner goes instead. One point leaves
        // per pass, so the loop ends after n - 2 triangles.
        const auto [a, b, c] = CornerAt(rest, best);
        mesh.AddTriangle({a, 0}, {b, 0}, {c, 0});
        rest.erase(rest.begin() + best);
    }
    return mesh;
}

Mesh Extrude(const Outline& outline, float depth, float bevel) {
    const Outline rim = Anticlockwise(outline);
    // Depth 2 and bevel 0.25 put the rings at z -1, -0.75, 0.75 and 1. The bevel must not exceed
    // half the depth, or the rings change order.
    const Outline face = Inset(rim, bevel);
    const float half = depth / 2;
    const Mesh sides =
        Loft({AtDepth(face, -half), AtDepth(rim, bevel - half), AtDepth(rim, half - bevel), AtDepth(face, half)});
    const Mesh lid = Polygon(face).Move({0, 0, half});
    // The walls are smoothed before the lids join them, so the lids stay out of the smoothing.
    return sides.Smooth() + lid + lid.Scale({1, 1, -1});
}

Mesh Tube(const Path& path, const std::vector<float>& radii, int sides) {
    const size_t last = path.size() - 1;
    std::vector<Path> rings;
    glm::quat frame;
    for (size_t i = 0; i <= last; ++i) {
        // Inner points head from the neighbour before to the one after, which halves the bend; end
        // points use their one neighbour. The path needs at least two points.
        const Vec3 heading = path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1];
        // Turning the previous frame on by the shortest way keeps the rings from twisting against
        // each other.
        frame = TurnBetween(frame * kForward, heading) * frame;
        Path& ring = rings.emplace_back();
        for (Vec2 round : Circle(Spread(radii, static_cast<float>(i) / last), sides)) {
            ring.push_back(path[i] + frame * Vec3(round, 0));
        }
    }
    return Loft(rings).Smooth(kNoCrease);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, {radius}, sides);
}

Mesh Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int steps = std::max(sides / 4, 2);
    // Stands upright first, with the lower cap's centre at the origin: length 2 and radii 0.5 run
    // from y -0.5 to 2.5.
    Outline profile = Arc(Vec2(fromRadius), -90, 0, steps);
    for (Vec2 point : Arc(Vec2(toRadius), 0, 90, steps)) profile.push_back(point + Vec2(0, glm::distance(from, to)));
    return Lathe(profile, sides, kNoCrease).Aim(to - from).Move(from);
}

Mesh Sheet(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt) {
    // Inner grid points are asked for by up to four quads, so `pointAt` must return the same point
    // for the same u and v.
    const auto at = [&](float i, float j) { return pointAt(i / uSteps, j / vSteps); };
    Mesh mesh;
    for (int i = 0; i < uSteps; ++i) {
        for (int j = 0; j < vSteps; ++j) mesh.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    return mesh.Smooth(kNoCrease);
}

} // namespace art
