/*
 * Supplies the small shapes that the props and the road are put together from: boxes, posts, flat
 * panels, wheels, ropes, awnings and stones. Flat shapes are made facing +z, and LaidDown turns
 * them to the ground. Larger pieces build on smaller ones, and the functions keep no state.
 * Callers place their props by these shapes' origins and sizes, so a change here moves things in
 * all of them.
 */
#include "world/Parts.h"

#include <cmath>

namespace art::world {

using namespace palette;

Mesh Block(Vec3 size) {
    return Box(size).Grounded().WithoutFacing(-kUp);
}

Mesh Post(float radius, float height, int sides) {
    return Rod({0, 0, 0}, {0, height, 0}, radius, sides);
}

Mesh Panel(Vec2 size) {
    return Polygon(Rectangle(size));
}

Mesh Disc(float radius, int sides) {
    return Polygon(Circle(radius, sides));
}

Mesh Flat(const Outline& outline) {
    return LaidDown(Polygon(outline));
}

Mesh Fan(const Outline& outline, Color middle, Color rim) {
    Mesh fan;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Each edge of the outline makes a triangle with the origin, and the remainder joins the
        // last point to the first. The outline must go round the origin, with every edge in plain
        // view from it, or triangles would overlap.
        fan.AddTriangle({0, 0, 0}, {outline[i], 0}, {outline[(i + 1) % outline.size()], 0});
    }
    // The exact comparison works because the middle corners were set to zero just above. It has to
    // be done before the fan is moved.
    return fan.Paint([=](Vec3 point) { return point == Vec3(0) ? middle : rim; });
}

Mesh Ring(float innerRadius, float outerRadius, int sides) {
    return Sheet(1, sides,
                 [=](float u, float v) { return Vec3(OnCircle(v) * glm::mix(innerRadius, outerRadius, u), 0); });
}

Mesh LaidDown(const Mesh& shape) {
    // The rotation takes y to -z, and the flip brings it to +z: (0, 1, 0) becomes (0, 0, -1) and
    // then (0, 0, 1).
    return shape.Rotate({-90, 0, 0}).Scale({1, 1, -1});
}

Mesh FrontAndBack(const Mesh& front) {
    return front + front.Scale({1, 1, -1});
}

Outline Archway(Vec2 size, int steps) {
    // The arch is a half circle on straight sides, so the height must be at least half the width.
    // For 3 by 3.4, the sides are 1.9 tall and the arc adds 1.5.
    const float radius = size.x / 2;
    Outline outline = {{-radius, 0}, {radius, 0}};
    for (Vec2 point : Arc(Vec2(radius), 0, 180, steps)) outline.push_back(point + Vec2(0, size.y - radius));
    return outline;
}

Mesh CartWheel(float radius, Color rim, Color spokes) {
    const Mesh tyre =
        Ring(0.76f * radius, radius, 10).Move({0, 0, 0.16f}) + Post(radius, 0.32f, 10).Centered().Aim(kForward);
    // Each panel runs right across the hub, so three make six spokes. Their ends at 0.8 of the
    // radius tuck behind the rim, which starts at 0.76.
    const Mesh spoke = Panel({0.16f * radius, 1.6f * radius}).Move({0, 0, 0.1f});
    return (tyre.Paint(rim) + spoke.Around(3, kForward).Paint(spokes)).Rotate({0, 90, 0});
}

Mesh Flag(float height, Color color) {
    const Mesh pennant = Polygon({{0, 0}, {0, -1.2f}, {1.1f, -1.05f}, {2.3f, -0.45f}, {1.1f, -0.3f}}).TwoSided();
    return Post(0.11f, height, 3).Paint(kCream) + pennant.Paint(color).Move({0, height, 0});
}

Vec3 OnRope(Vec3 from, Vec3 to, float sag, float share) {
    // The drop is zero at both ends and the full `sag` in the middle. A quarter of the way along
    // it is 4 * 0.25 * 0.75 = 0.75 of it.
    return glm::mix(from, to, share) - kUp * (4 * sag * share * (1 - share));
}

Mesh Rope(Vec3 from, Vec3 to, float sag, Color color) {
    constexpr int kPieces = 4;
    Path path;
    // Four pieces need five points, hence the <=.
    for (int i = 0; i <= kPieces; ++i) path.push_back(OnRope(from, to, sag, static_cast<float>(i) / kPieces));
    return Tube(path, {0.07f}, 3).Paint(color);
}

Mesh Awning(float width, float depth, Color color, int stripes) {
    const float stripe = width / stripes;
    const float drop = 0.5f * depth;
    // The drop grows with the square of u, so the cloth leaves the wall level and steepens towards
    // the hem. Stall's posts are cut to this curve.
    const Mesh cloth =
        Sheet(2, 1, [=](float u, float v) { return Vec3((v - 0.5f) * stripe, -drop * u * u, depth * u); });
    const Mesh hem = Polygon(Arc({stripe / 2, 0.7f * stripe}, 180, 360, 3)).Move({0, -drop, depth});
    Mesh awning;
    for (int i = 0; i < stripes; ++i) {
        // Stripes are centred on x 0. For width 6 and 7 stripes, the first is at -2.57.
        awning += (cloth + hem).Paint(i % 2 == 0 ? color : kCream).Move({(i + 0.5f) * stripe - width / 2, 0, 0});
    }
    return awning;
}

Mesh Barrel(float radius, float height, Color color, Color hoops, int sides) {
    return BandedLathe({{0.8f, 0, color},
                        {0.94f, 0.2f, color},
                        {0.99f, 0.31f, hoops},
                        {0.99f, 0.69f, color},
                        {0.94f, 0.8f, hoops},
                        {0.8f, 1, color},
                        {0, 1, Lighter(color, 0.25f)}},
                       sides)
        .Scale({radius, height, radius});
}

Mesh Boulder(Vec3 radii, Color color, unsigned seed, int sides) {
    const auto weather = [seed](Vertex& vertex) {
        const Vec3 at = vertex.position;
        // The shift depends on position alone, so corners that share a place move together and no
        // cracks open. It scales the point by 0.8 to 1.2 about the origin, which leaves the foot
        // at y 0. It is done at unit size, so the same seed gives the same bumps for any radii.
        vertex.position *= 1 + 0.11f * std::sin(seed + 4 * at.x + 3 * at.y) + 0.09f * std::sin(2.f * seed + 5 * at.z);
    };
    return Lathe({{0.85f, 0}, {1, 0.35f}, {0.85f, 0.75f}, {0.45f, 0.98f}, {0, 1}}, sides)
        .Edit(weather)
        .Scale(radii)
        .Smooth(32)
        .Gradient(Darker(color, 0.2f), Lighter(color, 0.2f));
}

} // namespace art::world
