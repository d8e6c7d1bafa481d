/*
 * Joins the shared WorldPaints while enabled, sorted by the object's drawn position, and paints
 * its letters in a box centred on the object's origin.
 */
#include "platform/paint/WorldText.h"

#include "platform/scene/SceneObject.h"

namespace platform {

WorldText::WorldText() {
    fontSize = 10;
    fontScale = 0.1f;
}

void WorldText::OnEnable() {
    Use<WorldPaints>().Add(*this);
}

void WorldText::OnDisable() {
    Use<WorldPaints>().Remove(*this);
}

Vec3 WorldText::PaintPosition() const {
    return Object().DrawnPosition();
}

void WorldText::PaintInWorld(Painter& painter) {
    PaintLetters(painter, Object().DrawnMatrix(), {-box / 2.0f, box / 2.0f}, color);
}

} // namespace platform
