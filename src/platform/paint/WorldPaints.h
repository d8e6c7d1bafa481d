#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Painter;

/// Something see-through in the world. A component adds itself to Use<WorldPaints>() when enabled, and removes itself
/// when disabled.
class WorldPaint {
public:
    /// The world position by which it is sorted.
    virtual Vec3 PaintPosition() const = 0;
    virtual void PaintInWorld(Painter& painter) = 0;

protected:
    ~WorldPaint() = default;
};

/// What is painted after the meshes.
class WorldPaints {
public:
    void Add(WorldPaint& paint) { paints.push_back(&paint); }
    void Remove(WorldPaint& paint) { std::erase(paints, &paint); }

    /// Paints everything from back to front, and flushes.
    void Paint(Painter& painter) const;

private:
    std::vector<WorldPaint*> paints;
};

} // namespace platform
