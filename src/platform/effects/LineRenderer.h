#pragma once

#include "platform/effects/RibbonRenderer.h"

namespace platform {

/// A beam through points of the world. It is drawn as far behind or ahead as its object is, so it stays on its gun.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> points{2};

private:
    void PaintInWorld(Painter& painter) override;
};

} // namespace platform
