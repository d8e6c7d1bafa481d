/*
 * Sorts the added paints by their depth along the view direction, farthest first, and paints them
 * in world space.
 */
#include "platform/paint/WorldPaints.h"

#include <vector>

#include "platform/paint/Painter.h"

namespace platform {

void WorldPaints::Paint(Painter& painter) const {
    std::vector<std::pair<float, WorldPaint*>> byDepth;
    for (WorldPaint* paint : paints) {
        byDepth.emplace_back(glm::dot(paint->PaintPosition(), painter.View().forward), paint);
    }
    // Stable, so paints at equal depth keep the order in which they were added.
    std::ranges::stable_sort(byDepth, std::greater{}, &std::pair<float, WorldPaint*>::first);

    painter.SetSpace(PaintSpace::World);
    for (const auto& [depth, paint] : byDepth) paint->PaintInWorld(painter);
    painter.Flush();
}

} // namespace platform
