/*
 * Records where the object is drawn after each frame, and paints that record as strips coloured by
 * age. Points join at the back and expire at the front, and `isJoined` cuts the row where emission
 * paused.
 */
#include "platform/effects/TrailRenderer.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void TrailRenderer::OnAfterFrame() {
    const double now = GameClock().now;
    // The youngest of the expired points stays, so that the tail shrinks smoothly toward the next.
    const auto living = std::ranges::find_if(points, [&](const Point& point) { return now - point.time < lifetime; });
    // If all have expired, `living` is the end and the last point stays.
    if (living != points.begin()) points.erase(points.begin(), living - 1);

    const bool continues = std::exchange(wasEmitting, emitting) && !points.empty();
    if (!emitting) return;
    const Vec3 position = Object().DrawnPosition();
    if (!continues) return points.push_back({position, now, 0, false});

    const size_t count = points.size();
    // The last point is provisional. Until it is `spacing` away from the one before, it is
    // replaced by the object's new position. A strip's first point is not joined, so it stays.
    if (count > 1 && points.back().isJoined && points.back().distance - points[count - 2].distance < spacing) {
        points.pop_back();
    }
    points.push_back({position, now, points.back().distance + glm::distance(points.back().position, position), true});
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    points.clear();
}

void TrailRenderer::PaintInWorld(Painter& painter) {
    std::vector<Knot> knots;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const float share = Ratio(float(GameClock().now - point.time), lifetime);
        knots.push_back({point.position, share, point.distance, colorOverLife.At(share)});
        if (i + 1 < points.size() && points[i + 1].isJoined) continue;

        if (knots.size() > 1 && knots[0].share > 1) {
            // Cuts the tail where the age reaches the lifetime: shares of 1.5 and 0.5 give 0.5,
            // halfway between the two knots.
            const float expired = Clamp01(Ratio(knots[0].share - 1, knots[0].share - knots[1].share));
            knots[0].position = Lerp(knots[0].position, knots[1].position, expired);
            knots[0].distance = Lerp(knots[0].distance, knots[1].distance, expired);
            knots[0].share = 1;
        }
        PaintStrip(painter, knots);
        knots.clear();
    }
}

} // namespace platform
