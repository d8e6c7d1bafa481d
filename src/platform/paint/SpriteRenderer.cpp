/*
 * Joins the shared WorldPaints while enabled, giving it the object's drawn position to sort by and
 * painting the sprite over a rectangle centred on the object's origin.
 */
#include "platform/paint/SpriteRenderer.h"

#include "platform/paint/Painter.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    Use<WorldPaints>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    Use<WorldPaints>().Remove(*this);
}

Vec3 SpriteRenderer::PaintPosition() const {
    return Object().DrawnPosition();
}

void SpriteRenderer::PaintInWorld(Painter& painter) {
    painter.Stretch(sprite, Object().DrawnMatrix(), {-size / 2.0f, size / 2.0f}, color);
}

} // namespace platform
