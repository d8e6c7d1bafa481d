/*
 * Turns the points into knots that know their distance along the beam, then their share of its
 * whole length, and has them painted as a strip.
 */
#include "platform/effects/LineRenderer.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void LineRenderer::PaintInWorld(Painter& painter) {
    const Vec3 lag = Object().DrawnPosition() - Object().Position();
    std::vector<Knot> knots;
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += glm::distance(points[i - 1], points[i]);
        knots.push_back({.position = points[i] + lag, .distance = length});
    }
    // No points, or all in one place: there is nothing to divide by.
    if (length == 0) return;
    for (Knot& knot : knots) knot.share = knot.distance / length;
    PaintStrip(painter, knots);
}

} // namespace platform
