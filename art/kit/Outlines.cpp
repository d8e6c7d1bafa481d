/*
 * Computes the points of flat outlines and of paths in space. Closed outlines run anticlockwise
 * and do not repeat their first point, while arcs, splines and helices include both ends.
 * Rectangles are built as a right half, from bottom to top, which Symmetric completes.
 */
#include "kit/Outlines.h"

#include <algorithm>
#include <cmath>

namespace art {

Outline Circle(float radius, int sides) {
    return Oval(Vec2(radius), sides);
}

Outline Oval(Vec2 radii, int sides) {
    Outline outline = Arc(radii, 0, 360, sides);
    // The arc's last point, at 360 degrees, would repeat the first.
    outline.pop_back();
    return outline;
}

Outline Arc(Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Outline outline;
    for (int i = 0; i <= steps; ++i) {
        // OnCircle takes whole turns, hence the 360. Two steps from 0 to 90 give three points, at
        // 0, 45 and 90.
        outline.push_back(radii * OnCircle((fromDegrees + (toDegrees - fromDegrees) * i / steps) / 360));
    }
    return outline;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return Symmetric({{half.x, -half.y}, half});
}

Outline RoundedRectangle(Vec2 size, float radius, int steps) {
    // The centre of the upper right corner's arc; the radius must not exceed half the shorter
    // side.
    const Vec2 inner = size / 2.0f - radius;
    Outline half;
    for (Vec2 point : Arc(Vec2(radius), -90, 0, steps)) half.push_back(point + Vec2(inner.x, -inner.y));
    for (Vec2 point : Arc(Vec2(radius), 0, 90, steps)) half.push_back(point + inner);
    return Symmetric(half);
}

Outline Star(int points, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        // A quarter turn puts the first tip at the top. Five points make ten corners, 36 degrees
        // apart.
        outline.push_back(OnCircle(0.25f + 0.5f * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

Outline Gear(int teeth, float outerRadius, float innerRadius) {
    // Each pair is an angle, as a share of one tooth's turn, and a radius. With 10 teeth the tip
    // spans 0.34 of 36 degrees, about 12.
    const Vec2 tooth[] = {{-0.32f, innerRadius}, {-0.17f, outerRadius}, {0.17f, outerRadius}, {0.32f, innerRadius}};
    Outline outline;
    for (int i = 0; i < teeth; ++i) {
        for (Vec2 corner : tooth) outline.push_back(OnCircle((i + corner.x) / teeth) * corner.y);
    }
    return outline;
}

Outline Symmetric(const Outline& rightHalf) {
    Outline outline = rightHalf;
    // Walking back down the left side continues the outline. Points on the axis are their own
    // mirror image and are not repeated.
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        if (point->x != 0) outline.push_back({-point->x, point->y});
    }
    return outline;
}

Path PathOf(const Outline& outline) {
    Path path;
    for (Vec2 point : outline) path.emplace_back(point, 0);
    return path;
}

Path Spline(const Path& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    Path path;
    for (int i = 0; i < last; ++i) {
        const Vec3 from = points[i];
        const Vec3 span = points[i + 1] - from;
        // The curve passes through each point in the direction between its neighbours; at the
        // ends, the end point stands in for the missing one.
        const Vec3 leaving = (points[i + 1] - points[std::max(i - 1, 0)]) / 2.0f;
        const Vec3 arriving = (points[std::min(i + 2, last)] - from) / 2.0f;
        // Stops short of the segment's end, which the next segment or the final push adds. Three
        // points with 4 steps give 9.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            path.push_back(from + span * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    path.push_back(points.back());
    return path;
}

Path Helix(float radius, float height, float turns, int stepsPerTurn) {
    // The turns must round to at least one step, as the loop divides by it; 1.5 turns of 12 give
    // 19 points.
    const long steps = std::lround(turns * stepsPerTurn);
    Path path;
    for (long i = 0; i <= steps; ++i) {
        const Vec2 round = OnCircle(turns * i / steps) * radius;
        path.push_back({round.x, height * i / steps, round.y});
    }
    return path;
}

} // namespace art
