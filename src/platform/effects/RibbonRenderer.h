#pragma once

#include <span>

#include "platform/paint/Painter.h"
#include "platform/paint/WorldPaints.h"
#include "platform/render/Material.h"

namespace platform {

/// What trails and lines share: a strip through the world, with the sprite's x along it. The first material tints it
/// and offsets the sprite.
class RibbonRenderer : public Renderer, private WorldPaint {
public:
    Sprite sprite;
    Blend blend = Blend::Alpha;
    float startWidth = 1; ///< In world units: at a line's first point, at a trail's head.
    float endWidth = 1;
    float tileLength = 0;  ///< The sprite repeats after this distance; with 0 it is stretched over the whole strip.
    bool liesFlat = false; ///< Like a mark on the ground, instead of facing the camera.

protected:
    struct Knot {
        Vec3 position;
        float share;    ///< From 0 at the start to 1 at the end.
        float distance; ///< Along the strip, from any fixed point.
        Color color = kWhite;
    };

    void PaintStrip(Painter& painter, std::span<const Knot> knots) const;
    void OnDisable() override;

private:
    void OnEnable() override;
    Vec3 PaintPosition() const override;
};

} // namespace platform
