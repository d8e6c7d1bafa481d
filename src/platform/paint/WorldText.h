#pragma once

#include "platform/paint/Lettering.h"
#include "platform/paint/WorldPaints.h"
#include "platform/scene/Component.h"

namespace platform {

/// A label in the world, centred in its object's x-y plane and read looking along +z. It starts with a font size of
/// 10 and a `fontScale` of 0.1, which is one unit to the em.
class WorldText final : public Component, public Lettering, private WorldPaint {
public:
    WorldText();

    Color color = kWhite;
    Vec2 box; ///< What the text is aligned, wrapped and shrunk in, in the object's units.

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec3 PaintPosition() const override;
    void PaintInWorld(Painter& painter) override;
};

} // namespace platform
