/*
 * Turns a row of knots into a strip of quads that faces the camera or lies flat. While enabled it
 * is listed with the world's paints, and a subclass gathers the knots and hands them to
 * PaintStrip.
 */
#include "platform/effects/RibbonRenderer.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void RibbonRenderer::OnEnable() {
    Use<WorldPaints>().Add(*this);
}

void RibbonRenderer::OnDisable() {
    Use<WorldPaints>().Remove(*this);
}

Vec3 RibbonRenderer::PaintPosition() const {
    return Object().DrawnPosition();
}

void RibbonRenderer::PaintStrip(Painter& painter, std::span<const Knot> knots) const {
    const Material& material = materials.front();
    std::array<PaintVertex, 2> before;
    for (size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // Taken from the knot before to the knot after, so that two quads meet in one shared edge
        // at a bend. An end knot stands in for its missing neighbour.
        const Vec3 along = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 normal = liesFlat ? kUp : painter.View().eye - knot.position;
        const Vec3 side = Normalized(glm::cross(along, normal)) * Lerp(startWidth, endWidth, knot.share) * 0.5f;
        // Stretched, x falls from 1 at the start to 0 at the end.
        const Vec2 uv = material.textureOffset + Vec2(tileLength > 0 ? knot.distance / tileLength : 1 - knot.share, 0);
        const Color color = knot.color * material.color;
        const std::array<PaintVertex, 2> edge{
            {{knot.position - side, uv, color}, {knot.position + side, uv + Vec2(0, 1), color}}};
        if (i > 0) painter.TiledQuad(sprite, {before[0], edge[0], edge[1], before[1]}, blend);
        before = edge;
    }
}

} // namespace platform
