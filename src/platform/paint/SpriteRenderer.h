#pragma once

#include "platform/paint/Sprite.h"
#include "platform/paint/WorldPaints.h"
#include "platform/scene/Component.h"

namespace platform {

/// A flat, unlit picture in the world, centred in its object's x-y plane.
class SpriteRenderer final : public Component, private WorldPaint {
public:
    Sprite sprite;
    Color color = kWhite;
    Vec2 size{1, 1}; ///< In the object's units.

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec3 PaintPosition() const override;
    void PaintInWorld(Painter& painter) override;
};

} // namespace platform
